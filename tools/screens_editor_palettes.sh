# A section of tools/screens_editor.sh (sourced by it; alone with SCREENS_EDITOR_ONLY=palettes):
# the first bundled scenario in the real editor with its tool window, the land palette on two
# tabs, the headquarters overview, the build-count window, the troop, border-line and mine
# palettes with the border-line and mine property dialogs reached by a right click on what
# was just painted, the label dialog, an airport's production tiers, the map check (moved over
# the tool window, and the tool window right after its close), the bitmap
# export's save dialog, the ending preview and the campaign editor's map selection (files
# e100-e116; e103b a hex painted with "なし", no land, beside the air base, with the tool window's
# preview of it; e103c and e103d a missile base painted and its missile settings, reached by a
# right click, with its list of missile kinds open). MAP_X and MAP_Y move the hexes clicked on
# the map.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\nCampaignPath=%s\r\n' \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
pclick() { mark; xdotool mousemove "$1" "$2" click 1; settle; }
prclick() { mark; xdotool mousemove "$1" "$2" click 3; settle; }
mx=${MAP_X:-640}
my=${MAP_Y:-800}
start_editor editor11
hold_still 2
caption_colour=sample
caption_colour=$(dialog_origin)
open_first_scenario
key alt+w o                        # the tool window, in the client area's top right corner
hold_still 1
shot e100-tool-window
key alt+w p                        # the land palette, at the client area's top left
hold_still 1
shot e101-land-palette
pclick "${TAB_X:-112}" "${TAB_Y:-88}"   # its "建物Ａ" tab: buildings by owner
shot e102-land-palette-buildings
pclick "${AIRPORT_X:-116}" "${AIRPORT_Y:-120}"  # the neutral air base
pclick $((mx + 96)) "$my"          # painted on the map
prclick $((mx + 96)) "$my"         # its menu: "プロパティ"
key Down Return
hold_still 1
shot e103-airport-production-tiers
key Escape
pclick "${MISSILE_X:-366}" "${AIRPORT_Y:-120}"  # the neutral missile base, last of the tab
pclick $((mx + 240)) "$my"         # painted on the map
prclick $((mx + 240)) "$my"        # its menu: "プロパティ"
key Down Return
hold_still 1
shot e103c-missile-base-settings
key alt+Down                       # its missile kinds
hold_still 1
shot e103d-missile-base-kinds
key Escape
key Escape
key ctrl+z                         # taken back, so that the map check below finds the map as it was
pclick "${BASIC_TAB_X:-50}" "${TAB_Y:-88}"    # back to "基本地形": its first item is "なし"
pclick "${NO_LAND_X:-24}" "${NO_LAND_Y:-112}"
pclick $((mx + 192)) "$my"         # a hex of no land: the empty hex, as beyond the map's edge
shot e103b-no-land-hex
key ctrl+z                         # taken back, so that the map check below finds the map as it was
key alt+w p                        # the land palette closed again
key alt+w h                        # the headquarters overview
hold_still 1
shot e104-hq-overview
key alt+w h
key alt+w c                        # the build-count window
hold_still 1
shot e105-build-count
key alt+w c
key alt+e b                        # troop mode and its palette
key alt+w t
hold_still 1
shot e106-troop-palette
key alt+w t
key alt+e e                        # border-line mode and its palette
key alt+w k
hold_still 1
shot e107-border-line-palette
pclick "$mx" "$my"                 # a border hex painted
prclick "$mx" "$my"                # its menu: "プロパティ"
key Down Return
hold_still 1
shot e108-border-line-property
key Escape
key alt+w k
key alt+e f                        # mine mode and its palette
key alt+w m
hold_still 1
shot e109-mine-palette
pclick $((mx + 48)) "$my"          # a mine laid
prclick $((mx + 48)) "$my"         # its menu: "プロパティ"
key Down Return
hold_still 1
shot e110-mine-property
key Escape
key alt+w m
key alt+e d                        # label mode: a click opens the label dialog
pclick $((mx + 144)) "$my"
hold_still 1
shot e111-label-dialog
key Escape
key alt+e a                        # back to terrain mode
key alt+e h                        # the map check
hold_still 2
shot e112-map-check
set -- $(dialog_origin)
# Dragged by its caption over the tool window, then closed by its "OK" (clicked once): the
# shot a second later shows the tool window whole, with no picture of the closed dialog left.
xdotool mousemove $(($1 + 200)) $(($2 - 10)) mousedown 1
hold_still 1
xdotool mousemove $((1280 - 506 + 200)) $(($2 + 10))
hold_still 1
xdotool mouseup 1
hold_still 2
shot e112b-map-check-over-tool-window
set -- $(dialog_origin)
xdotool mousemove $(($1 + 444)) $(($2 + 268)) click 1
hold_still 1
shot e113-map-check-closed
settle
key alt+f b                        # the bitmap export asks for a file first
hold_still 2
shot e114-bitmap-export
key Escape
key alt+e v                        # the ending preview (when the scenario shows an ending)
hold_still 2
shot e115-ending-preview
key Escape
key Escape
key alt+f f                        # a bundled campaign opened in the campaign editor
hold_still 2
key alt+n                          # its file name box
xdotool type --delay 20 "three_bridges.v2c"
key Return
hold_still 2
click_in_dialog 48 308             # "マップ読込": take one of the campaign's maps?
key Return                         # yes: the map selection
hold_still 1
shot e116-campaign-map-selection
key Escape
click_in_dialog 528 308            # "閉じる": nothing changed, so it closes at once
end_editor
echo "screens_editor: palettes and map dialogs done"
