#include "game/info/QMRCTroopListDisband.h"

namespace {
const int kVictoryConditionBits = 0x07;
}

QMRCDisbandPrompt DisbandPromptFor(bool busy, bool acting, int sideTroops, int conditionBits) {
    if (busy && acting) return {"行動中の部隊は、部隊表から解散を行うことはできません。", "注意", MB_OK, false};
    if (busy) return {"部隊行動処理中は、部隊表から解散を行うことはできません。", "注意", MB_OK, false};
    // The last troop is named first: losing it may lose the game, whatever else it carries.
    if (sideTroops == 1) return {"部隊を解散します。\n最後の部隊ですがよろしいですか？", "解散確認", MB_YESNO, true};
    if (conditionBits & kVictoryConditionBits)
        return {"部隊を解散します。\n勝敗条件が設定されていますがよろしいですか？", "解散確認", MB_YESNO, true};
    return {"部隊を解散します。\nよろしいですか？", "解散確認", MB_YESNO, true};
}
