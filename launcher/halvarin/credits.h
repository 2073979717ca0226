// The credits text of the menu's "Trugarekaad" view: eight helpers and, in
// eighth place, an association.
#pragma once

namespace launcher {

inline constexpr const char* kCredits =
    "Trugarekaad a ran an oll re o deus ma sikouret evid kas al lojisiel-mañ da benn : "
    "Azenor Kelvarzh, Tudal Brevelan, Enora Gwelvenn, Mikael Kerstrivin, Rozenn Tavelig, "
    "Padrig Louvenn, Gwenola Skovarn, Kevredigezh Avel Drovan, Iwan Melgorn.";

}  // namespace launcher
