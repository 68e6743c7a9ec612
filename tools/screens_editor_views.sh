# A section of tools/screens_editor.sh (sourced by it; alone with SCREENS_EDITOR_ONLY=views):
# the strait scenario at each zoom of the View menu, its troops as weapon-type symbols, the
# civilians' evacuation target framed and marked, two interceptors stored in an airport
# beside the fighter standing on it through the placement choice's nested popup, one picked
# again through the nested popup of a right click and its menu shown, and the campaign open
# dialog with its preview (files e90-e97). Hex positions are those of the strait
# map centred in the window at the 16-pixel zoom; MAP_X0 and MAP_Y0 move them.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\nCampaignPath=%s\r\n' \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
vclick() { mark; xdotool mousemove "$1" "$2" click 1; settle; }
vrclick() { mark; xdotool mousemove "$1" "$2" click 3; settle; }
# The screen point of a hex's centre at the 16-pixel zoom.
hex16() {
    x0=${MAP_X0:-101}; y0=${MAP_Y0:-222}
    echo $((x0 + $1 * 16 + ($2 % 2) * 8 + 8)) $((y0 + $2 * 12 + 8))
}
start_editor editor10
hold_still 2
caption_colour=sample
caption_colour=$(dialog_origin)
open_map_dialog                    # the strait scenario, last in the list
for _ in $(seq 12); do key Down; done   # past the last file the selection stays on it
hold_still 1
key Return
wait_map_opened
key alt+v                          # the View menu opened first, then its item
key s                              # 小範囲表示: 48-pixel hexes
shot e90-view-zoom-small
key alt+v
key m                              # 中範囲表示: 32-pixel hexes
shot e91-view-zoom-middle
key alt+v
key l                              # 大範囲表示: 16-pixel hexes, the evacuation target at (48, 8)
shot e92-view-zoom-large-evacuation-target
key alt+v                          # each key of a menu waits for the menu it opens
key m
key alt+v
key u
key t                              # 部隊ｱｲｺﾝ > 兵器ﾀｲﾌﾟ: every side's troops as weapon-type symbols
shot e93-weapon-type-icons
key alt+v
key u
key u                              # back to the unit pictures
key alt+v
key l
key alt+e b                        # troop mode: the palette's interceptor, BLUE
set -- $(hex16 51 41)              # BLUE's airport, a fighter standing on it
ax=$1; ay=$2
for row in 0 1; do
    vclick "$ax" "$ay"             # the choice: the airport (not itself chosen) and the fighter
    set -- $(dialog_origin)
    vclick $(($1 + 260 + 62)) $(($2 + 9))   # the airport's arrow: what it stores, and store here
    if [ "$row" = 1 ]; then shot e94-store-here-nested-popup; fi
    set -- $(dialog_origin)
    vclick $(($1 + 100)) $(($2 + 18 * row + 9))  # "ここに収納", below those stored before
done
vrclick "$ax" "$ay"                # a right click: the airport and the fighter again
set -- $(dialog_origin)
vclick $(($1 + 260 + 62)) $(($2 + 9))   # the airport's arrow: the two stored interceptors
shot e95-stored-troops-nested-popup
set -- $(dialog_origin)
vclick $(($1 + 100)) $(($2 + 27))  # the second stored interceptor: its menu
shot e96-stored-troop-menu
key Escape
key alt+f f                        # ｷｬﾝﾍﾟｰﾝ編集: the campaign open dialog
hold_still 2
set -- $(dialog_origin)
vclick $(($1 + 170)) $(($2 + 42))  # the first campaign of the file list: its name and map count
hold_still 1
shot e97-campaign-open-preview
key Escape
end_editor
echo "screens_editor: view commands, placement choice and campaign preview done"
