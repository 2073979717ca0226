// The menu's numbered messages (`msg`): captions of the game labels and the
// credits text.
#pragma once

#include "frame/media_tables.h"

namespace launcher {

// The menu keeps no language label: its language is always Breton.
inline constexpr const char* kMenuLanguage = "1";

// Eight helpers and, in eighth place, an association.
inline constexpr const char* kCredits =
    "Trugarekaad a ran an oll re o deus ma sikouret evid kas al lojisiel-mañ da benn : "
    "Azenor Kelvarzh, Tudal Brevelan, Enora Gwelvenn, Mikael Kerstrivin, Rozenn Tavelig, "
    "Padrig Louvenn, Gwenola Skovarn, Kevredigezh Avel Drovan, Iwan Melgorn.";

const frame::MessageTable& halvarinMessages();

}  // namespace launcher
