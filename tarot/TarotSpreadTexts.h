#pragma once
#include <QString>

// The longer texts of the spread table: each spread's description (the
// spread page shows the same text the report header writes) and the
// position meanings written in full sentences.
namespace TarotSpreadTexts {
QString celticCrossDescription();
QString oneCardDescription();
QString twoCardsDescription();
QString threeCardsDescription();
QString ulvarinWheelDescription();
QString lineDescription();
QString chakraDescription();
QString fourSeasonsDescription();
QString relationshipDescription();
QString romanyDescription();
QString zodiacDescription();
QString treeOfLifeDescription();
QString numerologyDescription();
QString threeCardsPast();
QString threeCardsPresent();
QString chakraRoot();
QString chakraThroat();
}  // namespace TarotSpreadTexts
