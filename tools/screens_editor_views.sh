# A section of tools/screens_editor.sh (sourced by it; alone with SCREENS_EDITOR_ONLY=views):
# the strait scenario at each zoom of the View menu, its troops as weapon-type symbols, the
# civilians' evacuation target framed and marked, two interceptors stored in an airport
# through the placement choice and one picked again through its nested popup, and the
# campaign open dialog with its preview (files e90-e96). Hex positions are those of the strait
# map centred in the window at the 16-pixel zoom; MAP_X0 and MAP_Y0 move them.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\nCampaignPath=%s\r\n' \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
vclick() { mark; xdotool mousemove "$1" "$2" click 1; settle; }
# The screen point of a hex's centre at the 16-pixel zoom.
hex16() {
    x0=${MAP_X0:-101}; y0=${MAP_Y0:-222}
    echo $((x0 + $1 * 16 + ($2 % 2) * 8 + 8)) $((y0 + $2 * 12 + 8))
}
start_editor editor10
sleep 2
caption_colour=sample
caption_colour=$(dialog_origin)
key ctrl+o                         # the map-open dialog: the strait scenario
for _ in $(seq "${STRAIT_DOWNS:-4}"); do key Down; done
sleep 1
key Return
sleep 2
key alt+v                          # the View menu opened first, then its item
key s                              # 小範囲表示: 48-pixel hexes
shot e90-view-zoom-small
key alt+v
key m                              # 中範囲表示: 32-pixel hexes
shot e91-view-zoom-middle
key alt+v
key l                              # 大範囲表示: 16-pixel hexes, the evacuation target at (48, 8)
shot e92-view-zoom-large-evacuation-target
key alt+v m
key alt+v u t                      # 部隊ｱｲｺﾝ > 兵器ﾀｲﾌﾟ: every side's troops as weapon-type symbols
shot e93-weapon-type-icons
key alt+v u u                      # back to the unit pictures
key alt+v l
key alt+e b                        # troop mode: the palette's interceptor, BLUE
set -- $(hex16 51 41)              # BLUE's airport
ax=$1; ay=$2
for _ in 1 2; do
    vclick "$ax" "$ay"             # the choice: the airport, place here
    set -- $(dialog_origin)
    vclick $(($1 + 260 + 12)) $(($2 + 9))   # the airport's arrow: store here
    set -- $(dialog_origin)
    vclick $(($1 + 100)) $(($2 + 9))        # "ここに収納"
done
key alt+t t d                      # 部隊描画種類 > 部隊削除
vclick "$ax" "$ay"                 # the airport's entry cannot be chosen; its arrow opens
set -- $(dialog_origin)
vclick $(($1 + 260 + 12)) $(($2 + 9))
shot e94-stored-troops-nested-popup
set -- $(dialog_origin)
vclick $(($1 + 100)) $(($2 + 27))  # the second stored interceptor: delete it?
shot e95-stored-troop-delete-question
key n
key alt+f f                        # ｷｬﾝﾍﾟｰﾝ編集: the campaign open dialog
sleep 2
key shift+Tab                      # into the file list, the first campaign chosen
key Down
sleep 1
shot e96-campaign-open-preview
key Escape
end_editor
echo "screens_editor: view commands, placement choice and campaign preview done"
