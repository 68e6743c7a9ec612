#!/usr/bin/env python3
"""Writes the game's master-data files from the readable tables of this folder.

Usage: gen_master.py SOURCE_FOLDER GAME_FOLDER
Text files are written in code page 932 with CR LF line ends, every column in place;
production types are binary. Any inconsistency in the tables stops the build.
"""
import csv
import os
import struct
import sys

YES = "○"
CATEGORIES = "FVHGSC"  # fixed-wing, VTOL, helicopter, ground, ship, hovercraft
MOVE_COLUMNS = ["air_vhigh", "air_high", "air_low", "track_a", "track_b", "track_c", "track_d",
                "track_e", "track_f", "wheel_a", "wheel_b", "wheel_c", "wheel_d", "wheel_e",
                "foot_a", "foot_b", "foot_c", "sea_a", "sea_b", "sea_c", "sub_a", "sub_b",
                "hover_a", "hover_b", "road", "special"]
LAND_KINDS = ["基本地形", "河川", "深い河", "凍結河川", "雪原", "浅瀬", "海", "トーチカ", "荒地", "道路",
              "仮設橋", "建物", "首都", "大都市", "中都市", "小都市", "空港", "港", "工場", "基地", "橋",
              "油田", "原発", "ミサイル基地", "兵器工場", "ダム", "トンネル", "要塞"]
ARMAMENT_KINDS = ["通常", "ﾐｻｲﾙ", "巡航ﾐｻｲﾙ", "弾道ﾐｻｲﾙ", "対空", "魚雷", "補給", "大砲", "爆弾",
                  "弾頭", "ECM", "工作", "自爆"]
ALTITUDES = ["超高空", "高空", "低空", "地上", "海上", "海中"]
MOVE_TYPES = ["超高空", "高空", "低空", "キャタピラA", "キャタピラB", "キャタピラC", "キャタピラD",
              "キャタピラE", "キャタピラF", "車両A", "車両B", "車両C", "車両D", "車両E", "歩兵A", "歩兵B",
              "歩兵C", "海上A", "海上B", "海上C", "海中A", "海中B", "ホバークラフト", "ホバークラフトB",
              "道路", "特殊"]
UNIT_CLASSES = ["要撃機", "戦闘機", "戦闘攻撃機", "攻撃機", "VTOL", "爆撃機", "電子戦機", "早期警戒機",
                "偵察機", "対潜哨戒機", "輸送機", "給油機", "弾道弾迎撃機", "攻撃ﾍﾘ", "兵員輸送ﾍﾘ",
                "大型輸送ﾍﾘ", "偵察ﾍﾘ", "対潜哨戒ﾍﾘ", "主力戦車", "歩兵戦闘車", "兵員輸送車", "偵察車",
                "戦車駆逐車", "自走砲", "牽引野砲", "自走ﾛｹｯﾄ砲", "対地ﾐｻｲﾙ車両", "対空車両", "牽引対空砲",
                "自走対空ﾐｻｲﾙ", "対空ﾐｻｲﾙ車両", "対艦ﾐｻｲﾙ車両", "弾道ﾐｻｲﾙ車両", "弾頭", "ﾚｰﾀﾞｰ車両",
                "補給車", "歩兵", "工作部隊", "司令部", "戦艦", "ｲｰｼﾞｽ巡洋艦", "巡洋艦", "ｲｰｼﾞｽ駆逐艦",
                "駆逐艦", "ﾌﾘｹﾞｰﾄ", "ｺﾙﾍﾞｯﾄ", "高速ﾐｻｲﾙ艇", "空母", "ﾍﾘ空母", "揚陸艦", "ﾎﾊﾞｰｸﾗﾌﾄ",
                "輸送艦", "補給艦", "潜水艦", "戦略型潜水艦", "特殊潜航艇"]
CARRIED_BY = ["なし", "艦載機", "VTOL", "ヘリ", "重車両", "車両", "軽車両", "歩兵", "ホバークラフト"]
CARRY_SLOT = ["艦載", "VTOL", "ヘリ", "重車両", "車両", "軽車両", "歩兵", "ホバー"]
RECORD_SIZE = 2534


class DataError(Exception):
    pass


def read_table(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def check(condition, message):
    if not condition:
        raise DataError(message)


def flag(text):
    return YES if text.strip() == "1" else ""


def mask_columns(letters):
    for c in letters:
        check(c in CATEGORIES, "unknown craft category %r" % c)
    return [YES if c in letters else "" for c in CATEGORIES]


def fits(text, size, what):
    check(len(text.encode("cp932")) < size, "%s %r is longer than %d bytes" % (what, text, size - 1))
    check("," not in text, "%s %r holds a comma" % (what, text))
    return text


def write_text(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(",".join(str(x) for x in line).encode("cp932") + b"\r\n")


def land_lines(src):
    land = read_table(src, "land.csv")
    move = {r["name"]: r for r in read_table(src, "land_move.csv")}
    defence = {r["name"]: r for r in read_table(src, "land_defence.csv")}
    lines = []
    for r in land:
        name = fits(r["name"], 14, "terrain name")
        check(r["kind"] in LAND_KINDS, "terrain %s: unknown kind %r" % (name, r["kind"]))
        check(name in move and name in defence, "terrain %s has no cost or defence row" % name)
        line = [name, r["order"], r["kind"]]
        line += [move[name][c] for c in MOVE_COLUMNS]
        line += [defence[name][c] for c in MOVE_COLUMNS]
        line += [r["durability"], r["reinforced_durability"], r["capture_durability"]]
        for mask in ("fuel", "ammunition", "replenish", "repair", "production"):
            line += mask_columns(r[mask])
        line += [r["search_" + k] for k in ("vhigh", "high", "low", "ground", "surface", "under")]
        line += [r["storage"], r["income"], r["preview_tile"], r["image"]]
        line += [flag(r[k]) for k in ("concealing", "airfield", "vtol_landing", "heli_landing",
                                      "airborne_drop", "bridge_allowed", "pillbox_allowed",
                                      "road_allowed", "land_mine", "sea_mine", "no_river_join")]
        check(len(line) == 109, "land line has %d columns" % len(line))
        lines.append(line)
    return lines


def armament_lines(src):
    lines, names = [], {}
    for r in read_table(src, "armament.csv"):
        name = fits(r["name"], 18, "armament name")
        short = fits(r["short_name"], 10, "armament short name")
        check(r["kind"] in ARMAMENT_KINDS, "armament %s: unknown kind %r" % (name, r["kind"]))
        check(name not in names, "armament %s twice" % name)
        names[name] = (short, r)
        line = [name, short, r["range"], r["hit_damage"]]
        line += [r["atk_" + k] for k in ("very_high", "high", "low", "ground_hard", "ground_soft",
                                         "surface", "under_water", "warhead", "warhead_low")]
        line += [r["building_damage"], r["kind"], r["shot_price"]]
        line += [flag(r[k]) for k in ("direct_fire", "indirect_fire", "area_effect", "on_attack",
                                      "on_counter", "guided", "while_moving")]
        line += [r["usable_or_missile_weapon"], r["reload"]]
        check(len(line) == 25, "warm line has %d columns" % len(line))
        lines.append(line)
    return lines, names


def weapon_lines(src, armaments, simple_only):
    weapons = read_table(src, "weapon.csv")
    slots, modes, carry = {}, {}, {}
    for r in read_table(src, "weapon_armament.csv"):
        slots.setdefault(int(r["weapon_id"]), {})[int(r["slot"])] = r
    for r in read_table(src, "weapon_mode.csv"):
        modes.setdefault(int(r["weapon_id"]), {})[int(r["mode"])] = r
    for r in read_table(src, "weapon_carry.csv"):
        carry.setdefault(int(r["weapon_id"]), {})[int(r["slot"])] = r
    ids = {int(r["id"]) for r in weapons}
    lines, chosen = [], []
    for r in weapons:
        if simple_only and r["simple"] != "1":
            continue
        wid = int(r["id"])
        name = fits(r["name"], 34, "weapon name")
        check(0 <= wid < 5000, "weapon %s: id %d outside 0-4999" % (name, wid))
        check(r["altitude"] in ALTITUDES, "weapon %s: altitude %r" % (name, r["altitude"]))
        check(r["move_type"] in MOVE_TYPES, "weapon %s: move type %r" % (name, r["move_type"]))
        check(r["unit_class"] in UNIT_CLASSES, "weapon %s: class %r" % (name, r["unit_class"]))
        check(r["carried_by"] in CARRIED_BY, "weapon %s: carried by %r" % (name, r["carried_by"]))
        target = int(r["transform_to"] or 0)
        check(target == 0 or target in ids, "weapon %s: transform target %d unknown" % (name, target))
        line = [wid, name, flag(r["available"]), r["altitude"], r["move_type"], r["unit_class"],
                r["extra"], r["members"], r["member_strength"], r["production_turns"], "",
                r["detect_radius"], r["concealed_detect_radius"], r["second_detect_radius"],
                r["ecm_radius"]]
        line += [flag(r[k]) for k in ("kept_flag", "can_capture", "can_repair", "engineer",
                                      "airborne", "producible", "hard_target",
                                      "clears_land_mines", "sweeps_sea_mines")]
        line += [r["night_percent"]]
        layers = ("very_high", "high", "low", "ground", "surface", "under_water")
        line += [r["sight_" + k] for k in layers]
        line += [r["intercept_" + k] for k in layers]
        line += [r["price"]]
        own = carry.get(wid, {})
        for s in range(1, 9):
            c = own.get(s)
            if c:
                check(c["carry_class"] in CARRY_SLOT or c["carry_class"] == "なし",
                      "weapon %s: carry class %r" % (name, c["carry_class"]))
                line += [c["carry_class"], c["largest_troop"]]
            else:
                line += ["なし", 0]
        line += [r["carried_by"], r["landing_ship"]]
        line += [r["def_" + k] for k in ("very_high", "high", "low", "ground_hard", "ground_soft",
                                         "surface", "under_water")]
        line += [flag(r["supply_by_tanker"]), flag(r["supply_by_vehicle"]), flag(r["supply_by_ship"])]
        line += ["", "", "", "", "", ""]  # columns 66-71 are not read
        line += [r["default_mode"], target]
        own_slots = slots.get(wid, {})
        check(all(1 <= s <= 5 for s in own_slots), "weapon %s: slot outside 1-5" % name)
        for s in range(1, 6):
            a = own_slots.get(s)
            if a:
                check(a["armament"] in armaments, "weapon %s: armament %r unknown" % (name, a["armament"]))
                line += [a["armament"], armaments[a["armament"]][0], a["shots"], ""]
            else:
                line += ["", "", 0, ""]
        own_modes = modes.get(wid, {})
        check(0 in own_modes, "weapon %s has no mode 0" % name)
        for m in range(4):
            md = own_modes.get(m)
            if md:
                line += [md["ammo_%d" % k] for k in range(1, 6)]
                line += [md["move"], md["fast_move"], md["ecm_evasion"], md["fuel"]]
            else:
                line += [0] * 9
        line += [r[k] for k in ("unit_picture", "move_sound", "wt_picture_32", "wt_picture_16",
                                "mi_picture_32", "wt_picture_48", "mi_picture_16", "mi_picture_48")]
        check(len(line) == 138, "weapon line has %d columns" % len(line))
        lines.append(line)
        chosen.append(r)
    return lines, chosen


def production_file(path, types, weapons):
    with open(path, "wb") as f:
        f.write(struct.pack("<i", RECORD_SIZE))
        for t in types:
            name = t["name"].encode("cp932")
            check(len(name) < 34, "production type name %r too long" % t["name"])
            bits = bytearray(2500)
            for w in weapons:
                if w["producible"] == "1" and set(w["arsenals"]) & set(t["arsenals"]):
                    wid = int(w["id"])
                    bits[wid // 8] |= 1 << (wid % 8)
            f.write(name.ljust(34, b"\0") + bytes(bits))


def rule_files(src, rule_folder):
    os.makedirs(rule_folder, exist_ok=True)
    for r in read_table(src, "rules.csv"):
        keys = [k for k in r if k not in ("file", "Name", "Date", "Time")]
        check(len(keys) == 51, "rules.csv needs the 51 switch columns")
        lines = [["Name=" + r["Name"]], ["Date=" + r["Date"]], ["Time=" + r["Time"]]]
        lines += [["%s=%d" % (k, int(r[k]))] for k in keys]
        write_text(os.path.join(rule_folder, r["file"]), lines)


def main(src, out):
    os.makedirs(out, exist_ok=True)
    write_text(os.path.join(out, "land.dat"), land_lines(src))
    arm_lines, armaments = armament_lines(src)
    write_text(os.path.join(out, "warm.dat"), arm_lines)
    for file_name, simple in (("weapon.dat", False), ("sweapon.dat", True)):
        lines, chosen = weapon_lines(src, armaments, simple)
        if not simple:
            # Every class a data file can name has a weapon ("対潜哨戒ﾍﾘ" names class 17 only).
            missing = set(UNIT_CLASSES) - {w["unit_class"] for w in chosen}
            check(not missing, "no weapon of the classes %s" % ", ".join(sorted(missing)))
        write_text(os.path.join(out, file_name), lines)
        types = read_table(src, "sproducttype.csv" if simple else "producttype.csv")
        production_file(os.path.join(out, "sproducttype.dat" if simple else "producttype.dat"),
                        types, chosen)
    rule_files(src, os.path.join(out, "rule"))
    write_text(os.path.join(out, "anthem.lst"),
               [[fits(r["name"], 256, "anthem name"), r["file"]] for r in read_table(src, "anthem.csv")])
    colours = read_table(src, "custom_color.csv")
    check(len(colours) == 20, "custom_color.csv needs 20 entries")
    with open(os.path.join(out, "cstmcl.dat"), "wb") as f:
        for r in colours:
            f.write(struct.pack("<hhh", int(r["hue"]), int(r["value2"]), int(r["value3"])))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(sys.argv[1], sys.argv[2])
    except DataError as e:
        sys.exit("master data: %s" % e)
