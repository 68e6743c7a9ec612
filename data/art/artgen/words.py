"""What the faces say, in the words of the windows around them. Lists run in cell order;
an empty string leaves a cell without words (no window uses it)."""

# Words that the programs' own texts spell in Latin letters; every other face word is Japanese.
# The terrain tables' row captions: the movement types' short names (the programs' own, some
# with a Latin letter) and the transport table's rows.
MOVE_ROWS = ["超高空", "高空", "低空", "ｷｬﾀﾋﾟﾗA", "ｷｬﾀﾋﾟﾗB", "ｷｬﾀﾋﾟﾗC", "ｷｬﾀﾋﾟﾗD", "ｷｬﾀﾋﾟﾗE", "ｷｬﾀﾋﾟﾗF",
             "車両A", "車両B", "車両C", "車両D", "車両E", "歩兵A", "歩兵B", "歩兵C", "海上A", "海上B", "海上C",
             "海中A", "海中B", "ホバーA", "ホバーB", "道路", "特殊"]
CARRY_ROWS = ["艦載機発進", "艦載機搭載", "VTOL発進", "VTOL搭載", "ヘリ発進", "ヘリ搭載", "重車両", "車両", "軽車両",
              "歩兵", "ホバー"]
LATIN_WORDS = ("ZOC", "VTOL", "VTOL着陸", "VTOL発進", "VTOL搭載") + tuple(
    w for w in MOVE_ROWS if any("A" <= ch <= "Z" for ch in w))

OK, CANCEL = "決定", "取消"

# Troop command window, the two wide cells after the pictographs.
COMMAND_WIDE = ["行動終了", "キャンセル"]

# Tool palette: 80-pixel cells, the zoom cells (16, 32, 48 pixels a hex), the phase and turn ends.
TOOLS = ["次の部隊", "次の建物", "ヘックス枠", "ラベル", "国境線", "補給線",
         "兵器一覧", "地形情報", "部隊表", "陣営情報", "状況表", "ルール情報"]
ZOOM = ["大範囲", "中範囲", "小範囲"]
TURN_ENDS = ["行動フェイズ終了", "ターン終了"]

# Results pages: back, next, and the last page's button.
END_PAGES = ["戻る", "次へ", "終了"]

# Display settings: OK and cancel, then the custom colour button.
ENV = [OK, CANCEL]
ENV_COLOUR = "色の指定"

# Weapon and troop detail windows.
INFO_PAGING = ["前へ", "次へ", "閉じる"]
INFO_LINKED = "変形"
INFO_VIEWS = ["能力", "移動", "弾薬", "搭載"]
MODES = ["武装1", "武装2", "武装3", "武装4"]

# Info panel.
OVERVIEW_PAGES = ["地形", "勢力", "部隊"]
LAYERS_SHORT = ["超高", "高空", "低空", "地上", "海上", "海中"]
ZOC, INTERCEPT = "ZOC", "迎撃"
CHOOSER = [OK, CANCEL]
JAMMING = ["正常", "妨害"]
# Battle panels: the blinking label of a critical hit.
CRITICAL = "クリティカル"
MOVE, FAST_MOVE = "移動", "高速"
PHASES = ["ﾐｻｲﾙ", "収入", "補給", "補充", "行動", "生産"]  # phases 1-6
TURN = "ターン"

# Merge and split dialog: OK and cancel; the labels beside fuel and fatigue on its face.
MERGE = [OK, CANCEL]
FUEL, FATIGUE = "燃料", "疲労"

# Arm change dialog: one cell per mode, then confirm and cancel.
CHANGE = MODES + [OK, CANCEL]

# Editor: the 72-pixel family (edit, delete, close, read, write), copy, weapon-list export,
# the production type window's layer toggles, its 96 x 32 buttons and its sort headers.
EDIT = ["編集", "削除", "閉じる", "読込", "書出", ""]
EDIT_COPY = "コピー"
EDIT_EXPORT = "一覧書出"
LAYERS = ["超高空", "高空", "低空", "地上", "海上", "海中"]
EDIT_PAGES = ["追加", "削除", "兵器詳細", "保存", "閉じる"]
EDIT_HEADERS = ["兵種", "名称", "兵種", "名称", "価格", ""]

# Weapon list window: sort headers (class, name, machines per troop, price).
WEAPON_HEADERS = ["兵種", "名称", "機数", "価格", ""]

# Fill and supply windows: the two single choices, both, then accept and decline.
FILL = ["修理", "補充"]
FILL_BOTH = "修理・補充"
SUPPLY = ["燃料", "弾薬"]
SUPPLY_BOTH = "燃料・弾薬"
ACCEPT = [OK, CANCEL]

INCOME_OK = "確認"

# Auto-move window: choose troops, choose the destination, set the route, run now, cancel.
AUTOMOVE = ["選択", "目的地", "設定", "実行", "取消"]
# The editor's auto-move window: the first chosen troop's name box and the troop count.
AUTOMOVE_WINDOW = ["先頭部隊", "部隊数", "部隊"]

# Quick information, land section: airborne drop, then landing of the two aircraft kinds.
QUICK_LAND = ["降下", "VTOL", "ヘリ"]


# The country marks: the colour of each country, countries 0-7.
COUNTRY_MARKS = ["青", "赤", "緑", "黄", "紫", "水", "橙", "桃"]


def all_words():
    """Every non-empty word above."""
    out = []
    for name, v in sorted(globals().items()):
        if name.startswith("_") or name == "LATIN_WORDS":
            continue
        for w in (v if isinstance(v, list) else [v] if isinstance(v, str) else []):
            if w:
                out.append(w)
    return out

# The computer turn's progress window: the titles of an ordinary and a delegated turn, and the
# button that interrupts, resumes, or hands a delegated turn back.
THINK_TITLES = ["思考中", "委任中"]
THINK_BUTTONS = ["中断", "再開", "戻す"]

# Phase windows: the titles and the labels beside the figures the windows write.
INCOME_TITLE = "収入報告"
INCOME_LABELS = ["今回の収入", "軍資金", "相場"]
FILL_TITLE = "修理・補充"
FILL_LABELS = ["現在", "予定", "費用", "残金"]
SUPPLY_TITLE = "補給"
SUPPLY_LABELS = ["費用", "残金"]

# Results report: the evaluation page's categories and the labels of their three figures,
# its title, the staff roll and the end mark.
EVAL_CATEGORIES = ["ターン", "資金", "兵力", "領土"]
EVAL_LABELS = ["制限ターン", "経過ターン", "残りターン", "総収入", "総支出", "収支",
               "開始時兵力", "損失兵力", "現有兵力", "建物総数", "未確保", "確保"]
EVAL_TITLE = "総合評価"
RESULT_TITLES = ["勝利", "引き分け", "敗北"]
STAFF_ROLL = ["スタッフ", "企画・構成", "ヘックスフロント制作班", "プログラム", "規則と思考", "画面と演出",
              "地図と作戦", "作戦制作班", "絵", "自動生成の画工", "音楽と効果音", "自動生成の音源", "試験", "試験担当一同",
              "協力", "遊んでくださった皆様", "ありがとうございました"]
# The roll's role headings; each is followed by the names of who did it.
STAFF_ROLES = ["企画・構成", "プログラム", "地図と作戦", "絵", "音楽と効果音", "試験", "協力"]
END_MARK = "完"

# The newspaper pages (briefing, ending): back, next, start, map settings, (none), close.
PAGE_BUTTONS = ["戻る", "次へ", "開始", "マップ設定", "", "閉じる", "", ""]
NEWS_TITLE = "ヘックス新報"
CAMPAIGN_LIST_TITLE = "作戦参加部隊"  # the campaign result list's title
NEWS_EXTRA = ["号", "外"]  # the headline banner: an extra edition, written down its mark

# The briefing's operation-order and conditions pages.
ORDER_TITLE = "作戦指令書"
CONDITIONS_TITLE = "作戦条件"

# The title: the four lines of its opening message, the name in the logo and the hint.
TITLE_LINES = ["海を越え、", "国境を越え、", "六角の戦場に", "明日を懸ける。"]
TITLE_NAME = "ヘックスフロント"
TITLE_HINT = "クリックで開始"

# The event notices: the building notices' titles (occupation, destruction, repair,
# reinforcement) and gauge label, the game-end notice's titles (capital taken, all troops
# lost, victory, surrender, defeat).
NOTICE_TITLES = ["占領", "破壊", "修復", "補強"]
NOTICE_GAUGE = "耐久度"
GAME_END_TITLES = ["首都陥落", "全軍壊滅", "勝利", "降伏", "敗北"]
# The environment settings picture: section headings, then (x, y, label) of each box's caption.
ENV_HEADINGS = ["部隊の表示", "マップ", "確認・通知", "戦闘", "サウンド", "音量",
                "コマンドウィンドウ", "部隊移動アニメーション", "セーブと記録", "情報パネル", "パネルの位置",
                "クイック情報"]
ENV_LABELS = ["アイコン", "記号", "部隊数を表示", "爆撃アニメーション", "地形ラベルを表示", "小", "大",
              "勝敗ラベルを表示", "小", "大", "補給線を表示", "昼夜を表示", "移動中の戦闘を表示", "熟練度の効果",
              "収入を表示", "建設を表示", "回避を表示", "ターン終了を確認", "補給を確認",
              "戦闘を表示", "アニメーション", "簡易表示", "自国の戦闘のみ", "すべての戦闘",
              "攻撃時に兵装を選択", "迎撃を確認", "音楽を鳴らす", "効果音を鳴らす", "チャイムを鳴らす",
              "資金アラーム", "資金", "以下", "音楽", "効果音", "移動", "固定", "標準", "高速", "省略",
              "表示方法の変更", "自動セーブ", "国毎", "履歴を記録", "固定", "移動", "左", "右", "部隊の情報", "地形の情報",
              "表示時間"]

# The rule list window's title.
RULE_LIST_TITLE = "ルール一覧"
# Detail and terrain windows: the captions on the weapon and troop detail pictures, the arm
# change plates, and the terrain list's column captions (the tables' row captions are the
# programs' own texts, drawn by the windows).
DETAIL_SPEC = ["名称", "分類", "目標", "移動", "人数", "価格", "生産", "搭載", "視界", "防御", "迎撃"]
DETAIL_LAYERS = ["超高空", "高空", "低空", "地上", "海上", "海中"]
DETAIL_AMMO = ["弾薬", "戦力", "燃料", "移動力", "高速", "妨害率"]
DETAIL_ARMS = ["武装名", "弾数", "射程", "攻撃力", "攻防", "直間", "対空", "建物", "施設", "単価"]
DETAIL_TROOP = ["部隊名", "経験", "人数", "疲労", "位置", "兵員", "搭載部隊"]
ARM_PLATE = ["武装", "戦力", "燃料", "移動力", "高速", "妨害率"]
LAND_COLUMNS = ["地形", "収入", "視界", "占領耐久度", "破壊耐久度", "収納", "補充", "修理", "弾薬補給", "燃料補給",
                "隠蔽", "空挺", "ヘリ着陸", "VTOL着陸", "架橋", "ﾄｰﾁｶ", "道路"]

# Production type windows: the slot list's title and column heads, the edit window's labels.
PRODUCT_LIST_TITLE = "生産タイプ一覧"
PRODUCT_COUNT = "兵器数"
PRODUCT_PRICE = "価格合計"
PRODUCT_NAME = "生産タイプ名"
PRODUCT_CLASS_FILTER = "兵器タイプ"
PRODUCT_TOTAL = "合計"
PRODUCT_COUNT_SHORT = "数"
PRODUCT_PRICE_SHORT = "価"
PRODUCT_CANDIDATES = "追加できる兵器"
PRODUCT_MEMBERS = "生産タイプの兵器"

# The weapon detail sheet: carry classes (mask bit 0x80 first), level badges, abilities.
CARRY_CLASSES = ["艦載機", "VTOL", "ヘリ", "重車両", "車両", "軽車両", "歩兵", "ホバー"]
NIGHT_BADGES = ["夜間%d%%" % (10 * n) for n in range(1, 11)]
_LEVEL_BADGES = [[word + str(v) for v in range(1, 10)] for word in ("索敵", "隠蔽", "探知")]
SEARCH_BADGES, CONCEAL_BADGES, DETECT_BADGES = _LEVEL_BADGES
SUPPORT_BADGES = ["支援%d" % d for d in range(1, 10)]
ABILITIES_A = ["装甲", "非装甲", "輸送", "揚陸", "迎撃"]
ABILITIES_B = ["電子戦", "能動", "自爆", "変形", "空挺", "補給", "占領", "工兵", "爆撃"]
ENGINEER_WORKS = ["架橋", "建設", "破壊", "修復"]
FIELD_WORKS = ["地雷除去", "掃海", "給油", "陸補給", "海補給"]
# Editor tool window toggles, by strip column: 16-pixel (extended pane), 20-pixel (windows,
# placement modes, display switches, brush and underlay display), 26-pixel (drawing tools).
# The movement-cost table's captions, two characters each, in the panel's terrain order.
MOVE_TERRAIN = ["平地", "草原", "農地", "森林", "湿地", "密林", "疎林", "丘陵", "砂漠", "岩場", "山地", "高山",
                "市街", "河川", "深河", "湖沼", "砂浜", "乾燥", "凍土", "灌木", "泥濘", "台地", "断崖", "氷河",
                "峡谷", "凍河", "道路", "浅瀬", "近海", "外洋", "雪原", "荒地", "ﾄｰﾁｶ", "仮橋", "首都", "大都",
                "中都", "小都", "空港", "空基", "工場", "陸基", "港", "軍港", "補基", "兵工", "油田", "原発",
                "ミ基", "要塞", "ダム", "ﾄﾝﾈﾙ", "橋"]
# The editor's label list headers, by strip column: btn55x20 (a cell's owner, a troop's side,
# the position), btn70x20 (the terrain and troop condition columns), btn90x20, btn230x20; and
# the last column of the shared header strips they take for the narrow and the wide columns.
LABEL_HEADERS_55 = ["所有", "所属", "位置"]
LABEL_HEADERS_70 = ["勝敗条件", "条件"]
LABEL_HEADERS_90 = ["地形"]
LABEL_HEADERS_230 = ["ラベル"]
LABEL_HEADER_NUMBER = "番号"   # btn32x20, last column
LABEL_HEADER_CLASS = "種"      # btn24x20, last column
LABEL_HEADER_TROOP = "部隊名"  # btn228x20, last column
# The editor's overview looks (btn48x20 cells 1 and 2): terrain colours, muted colours.
HQ_STYLES = ["通常", "淡色"]
# The destroyed-troop list's sort headers: turn and serial (btn24x20 cells 2 and 0), hex
# (btn48x20 cell 5), name (btn228x20 cell 1).
DESTROYED_HEADERS = ["ﾀｰﾝ", "番", "位置", "部隊名"]
# The troop lists' sort headers (the game's troop list and campaign deployment), by column:
# serial and weapon type (btn24x20 cells 0 and 1), state (btn48x20 cell 4; the hex column
# shares cell 5's "位置"), weapon name (btn228x20 cell 0; the troop name shares cell 1),
# members, fatigue and fuel (btn32x20 cells 0-2), level (btn28x20 cell 0).
TROOP_HEADER_TYPE = "型"
TROOP_HEADER_STATE = "状態"
TROOP_HEADER_WEAPON = "兵器名"
TROOP_HEADERS_32 = ["機数", "疲労", "燃料"]
TROOP_HEADER_LEVEL = "ﾚﾍﾞﾙ"
# The troop list's command buttons (btn48x16 cells 0-3): details, rename, show, disband.
TROOP_COMMANDS = ["詳細", "改名", "表示", "解散"]
# The production dialog's sort headers: the first column of btn96x20, btn272x20 and btn68x20.
PRODUCTION_HEADERS = ["兵種", "兵器名", "価格"]

# The editor's build-count window: the headings after the eight colours, the income line's
# label and the building names of the land table (its rows, in the table's order; land kinds
# from the capital on are buildings).
BUILD_COUNT_HEADS = ["中立", "合計"]
BUILD_COUNT_INCOME = "収入"
_BUILDING_KINDS = ["首都", "大都市", "中都市", "小都市", "空港", "港", "工場", "基地", "橋",
                   "油田", "原発", "ミサイル基地", "兵器工場", "ダム", "トンネル", "要塞"]


def _building_names():
    import csv
    import os
    land = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "master", "land.csv")
    with open(land, encoding="utf-8") as f:
        return [r["name"] for r in csv.DictReader(f) if r["kind"] in _BUILDING_KINDS][:19]


BUILD_COUNT_ROWS = _building_names()
