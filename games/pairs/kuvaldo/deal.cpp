// The deal: one of twenty fixed layouts of flag cards, drawn at random.
#include <array>

#include "frame/random.h"
#include "games/pairs/kuvaldo/kuvaldo.h"
#include "games/pairs/kuvaldo/places.h"

namespace games {

namespace {

// Per layout, the flag letter of cards 7 to 22, row by row. Layouts 8 and 9
// are one board, and so are 13 and 15.
constexpr std::array<std::string_view, 20> kLayouts{
    "MCXVFDIMEVCFXDIE", "CFMVDPJCDVFWMPJW", "EQJWSRPEMWQSJRPM", "SSEWRIXCQCXQIERW", "CCMVFEPQWMEFQWPV",
    "DMDXVRWIJWVJRMIX", "FDJCEQFIPDJQECIP", "RXRVMFIJQVFXIMJQ", "RXRVMFIJQVFXIMJQ", "SXQVERSMFVERMXQF",
    "XSDWEMXJPWEMJSDP", "CDPVIECRSVIERDPS", "FRJXCSFPQXCSPRJQ", "SIPXMRSFWXMRFIPW", "FRJXCSFPQXCSPRJQ",
    "MRFXECMWDXECWRFD", "JDEXMRJIPXMRIDEP", "WRQVCFWIEVCFIRQE", "XSWCDFXPRCDFPSWR", "CSXDEQCIRDEQISXR",
};

}  // namespace

void Kuvaldo::donne() {
    const int layout = frame::tirage(form(), frame::twentySteps());
    c("Label4").caption = std::to_string(layout);
    for (int code = kuvaldo::kFirstCard; code <= kuvaldo::kLastCard; ++code) {
        const std::string letter(1, kLayouts[layout - 1][code - kuvaldo::kFirstCard]);
        form().loadPicture(kuvaldo::faceImage(code), "Skeudenn\\Skeu4\\banniel_" + letter + ".bmp");
        c(kuvaldo::letterLabel(code)).caption = letter;
    }
}

}  // namespace games
