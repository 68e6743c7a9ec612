"""Every picture the generator writes: (folder, file name) -> function returning a Canvas."""
import functools
from . import terrain, buildings, overlays, units, effects, ui, phasewindows, results, news, title, notices
from . import environment, rulelist
from . import buildcount
from . import details
from . import producttypes
from . import weapons
from . import words
from .palette import VARIANTS, acted, night


def _variants(base_name, ext_at, make):
    """Day, night, dark and dark-night versions: the same drawing with another colour look."""
    out = {}
    make = functools.lru_cache(maxsize=None)(make)
    for suffix, look in VARIANTS.items():
        name = base_name[:ext_at] + suffix + base_name[ext_at:]
        out[name] = (lambda m=make, l=look: m() if l is None else m().mapped(l))
    return out


def pictures():
    p = {}
    for c in (16, 32, 48):
        # Dark versions are separate files ("_d"); night ones add "n".
        for stem, make in (("land%d_base" % c, lambda c=c: terrain.base_strip(c)),
                           ("land%d_build" % c, lambda c=c: buildings.build_sheet(c)),
                           ("bridge%d" % c, lambda c=c: buildings.bridge_sheet(c)),
                           ("beach%d" % c, lambda c=c: overlays.beach_sheet(c))):
            for name, fn in _variants(stem + ".bmp", len(stem), make).items():
                p[("bmp", name)] = fn
        road = "road_%d" % c
        roads = functools.lru_cache(maxsize=None)(lambda c=c: overlays.road_sheet(c))
        p[("bmp", road + ".bmp")] = roads
        p[("bmp", road + "n.bmp")] = lambda roads=roads: roads().mapped(night)
        p[("bmp", "effect_%d.bmp" % c)] = lambda c=c: effects.effect_sheet(c)
        p[("bmp", "hokyu%d.bmp" % c)] = lambda c=c: overlays.hokyu_sheet(c)
        p[("bmp", "hokyu_build%d.bmp" % c)] = lambda c=c: overlays.hokyu_build_sheet(c)
        p[("bmp", "minkan%d.bmp" % c)] = lambda c=c: units.minkan_sheet(c)
        p[("bmp", "megabomb_%d.bmp" % c)] = lambda c=c: effects.megabomb_sheet(c)
        p[("bmp", "border%d.bmp" % c)] = lambda c=c: overlays.border_sheet(c)
        p[("bmp", "ecmcc%d.bmp" % c)] = lambda c=c: effects.territory_tint(c)
        p[("bmp", "markhex_%d.bmp" % c)] = lambda c=c: effects.markhex_sheet(c)
        p[("bmp", "Lvicon_%d.bmp" % c)] = lambda c=c: effects.lvicon_sheet(c)
        p[("bmp", "unit%d.bmp" % c)] = lambda c=c: units.icon_sheet(c)
        for e in range(1, 5):
            p[("bmp", "ecmint%d_%d.bmp" % (c, e))] = lambda c=c, e=e: effects.ecmint(c, e)
    for name, fn in _variants("hex_mask.bmp", 8, overlays.hex_mask_sheet).items():
        p[("bmp", name)] = fn
    p[("bmp", "ecmcc.bmp")] = effects.ecmcc
    p[("bmp", "buildcnt.bmp")] = buildcount.buildcnt
    p[("bmp", "minecntry.bmp")] = effects.minecntry
    p[("bmp", "unit16_e.bmp")] = lambda: units.icon_sheet(16, acted)
    p[("bmp", "minkan16_e.bmp")] = lambda: units.minkan_sheet(16, acted)
    p[("bmp", "category.bmp")] = units.category_sheet
    p[("bmp", "exnum.bmp")] = effects.exnum
    p[("bmp", "bomb.bmp")] = effects.bomb_sheet
    p[("bmp", "bridgemask.bmp")] = effects.bridgemask
    p[("bmp", "maplayer.bmp")] = effects.maplayer
    p[("bmp", "seisan.bmp")] = effects.seisan
    p[("bmp", "tochika.bmp")] = overlays.tochika
    p[("bmp", "jirai.bmp")] = overlays.jirai
    p[("bmp", "hq1.bmp")] = lambda: ui.hq(1)
    p[("bmp", "hq2.bmp")] = lambda: ui.hq(2)
    p[("bmp", "hqc1.bmp")] = lambda: ui.hqc(1)
    p[("bmp", "hqc2.bmp")] = lambda: ui.hqc(2)
    p[("bmp", "bg.bmp")] = ui.bg
    p[("bmp", "quicktroop.bmp")] = lambda: ui.quick(114)
    p[("bmp", "quickland.bmp")] = lambda: ui.quick(44, 4, False)
    p[("bmp", "quicktroopland.bmp")] = lambda: ui.quick(152, 112)
    p[("bmp", "panel_btn.bmp")] = ui.panel_btn
    p[("bmp", "info_btn.bmp")] = ui.info_btn
    p[("bmp", "panel_bg.bmp")] = lambda: ui.panel_bg(False)
    p[("bmp", "panel_bg_e.bmp")] = lambda: ui.panel_bg(True)
    p[("bmp", "panel_under.bmp")] = ui.panel_under
    p[("bmp", "com_bg.bmp")] = lambda: ui.palette_bg(176, 236)
    p[("bmp", "tool_bg.bmp")] = lambda: ui.palette_bg(176, 224)
    p[("bmp", "com_btn.bmp")] = ui.com_btn
    p[("bmp", "tool_btn.bmp")] = ui.tool_btn
    p[("bmp", "merge.bmp")] = ui.merge_bmp
    p[("bmp", "btn_merge.bmp")] = ui.merge_btn
    p[("bmp", "stparrow.bmp")] = ui.stparrow
    p[("bmp", "env_btn.bmp")] = ui.env_btn
    p[("bmp", "change_btn.bmp")] = ui.change_btn
    p[("bmp", "edit_btn.bmp")] = ui.edit_btn
    p[("bmp", "list_weap.bmp")] = ui.list_weap
    p[("bmp", "filltroop.bmp")] = phasewindows.fill
    p[("bmp", "supplytroop.bmp")] = phasewindows.supply
    p[("bmp", "income.bmp")] = phasewindows.income
    p[("bmp", "automove_sub.bmp")] = ui.automove_sub
    p[("bmp", "automove.bmp")] = ui.automove
    for kind, digit in ((0, 1), (1, 3), (2, 2)):
        p[("bmp", "end%d_bg1.bmp" % digit)] = lambda kind=kind: results.graph_background(kind)
        p[("bmp", "end%d_bg2.bmp" % digit)] = lambda kind=kind: results.evaluation_background(kind)
    p[("bmp", "rank.bmp")] = results.rank
    p[("bmp", "emblem.bmp")] = results.emblem
    p[("bmp", "evaluation.bmp")] = results.evaluation_title
    p[("bmp", "staff.bmp")] = results.staff
    p[("bmp", "end.bmp")] = results.end_mark
    p[("bmp", "end_camptitle.bmp")] = results.campaign_title
    p[("bmp", "ejinei.bmp")] = results.results_table_frame
    p[("bmp", "end_campt.bmp")] = results.campaign_layer_headers
    p[("bmp", "news.bmp")] = news.news
    p[("bmp", "news2.bmp")] = news.news2
    p[("bmp", "mission1.bmp")] = news.mission1
    p[("bmp", "mission2.bmp")] = news.mission2
    p[("bmp", "title_bg.bmp")] = title.background
    p[("bmp", "title_mes.bmp")] = title.message
    p[("bmp", "title_logo.bmp")] = title.logo
    p[("bmp", "think.bmp")] = ui.think
    # Event popups
    p[("bmp", "event_s.bmp")] = notices.event_strip
    for kind, name in enumerate(("occupation", "destruction", "repair", "reinforcement")):
        p[("bmp", name + ".bmp")] = lambda kind=kind: notices.notice(kind)
    p[("bmp", "end_s.bmp")] = notices.game_end
    p[("bmp", "cmark18_14.bmp")] = ui.country_marks
    # Environment settings dialog
    p[("bmp", "env.bmp")] = environment.picture
    p[("bmp", "slot_rule.bmp")] = rulelist.picture
    # Production type windows
    p[("bmp", "slot_type.bmp")] = producttypes.slot_list
    p[("bmp", "edit_bg.bmp")] = producttypes.edit_background
    # Detail and terrain windows.
    p[("bmp", "info_heiki.bmp")] = details.weapon_detail
    p[("bmp", "info_move.bmp")] = details.move_panel
    p[("bmp", "info_butai.bmp")] = details.troop_detail
    p[("bmp", "info_carry.bmp")] = details.cargo_panel
    p[("bmp", "change_bg.bmp")] = details.arm_change
    p[("bmp", "jinei.bmp")] = lambda: details.country_table(False)
    p[("bmp", "jineis.bmp")] = lambda: details.country_table(True)
    p[("bmp", "changeplayer.bmp")] = details.change_player
    p[("bmp", "list_land.bmp")] = details.land_list
    p[("bmp", "list_move.bmp")] = lambda: details.land_table(616, 26, 100, 20, words.MOVE_ROWS)
    p[("bmp", "list_avoid.bmp")] = lambda: details.land_table(616, 26, 100, 20, words.MOVE_ROWS)
    p[("bmp", "list_carry.bmp")] = lambda: details.land_table(316, 11, 98, 20, words.CARRY_ROWS)
    for (f, n, w, h, layout) in ui.GENERIC:
        p[("bmp", f)] = lambda f=f: ui.generic(f)
    for k in range(len(units.PICTURE_CLASSES)):
        p[("munit", "unit%02d_1.bmp" % (k + 1))] = lambda k=k: units.picture_file(k, 32)
        p[("munit", "unit%02d_2.bmp" % (k + 1))] = lambda k=k: units.picture_file(k, 48)
    p.update(weapons.files())
    return p
