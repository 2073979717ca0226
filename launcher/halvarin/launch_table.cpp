#include "launcher/halvarin/launch_table.h"

#include <array>

namespace launcher {

namespace {

// Per game label, the program for pages "1" to "4" in that order. Labels 4,
// 6 and 8 only ask whether the page is "1": their second program stands for
// every other page.
struct Launch {
    std::array<const char*, 4> byPage;
    const char* otherwise;
};

constexpr Launch kLaunches[] = {
    {{"Selvaro1.exe", "Ferosal.exe", "bonuz\\Ambrelo.exe", "Zoravek.exe"}, nullptr},
    {{"Selvaro2.exe", nullptr, nullptr, nullptr}, nullptr},
    {{"Selvaro3.exe", "Cavelmo.exe", "bonuz\\Quendor.exe", nullptr}, nullptr},
    {{"Selvaro4.exe", nullptr, nullptr, nullptr}, "Sondavi.exe"},
    {{"Nuvarel.exe", "Lumarek.exe", "bonuz\\Sirvanel.exe", nullptr}, nullptr},
    {{"Kuvaldo.exe", nullptr, nullptr, nullptr}, "Oskaret.exe"},
    {{"Pindaro.exe", "Morvenko.exe", "bonuz\\Vastreli.exe", nullptr}, nullptr},
    {{"Taldrumo.exe", nullptr, nullptr, nullptr}, "Udravik.exe"},
    {{"Trevanok.exe", "Kestrove.exe", "bonuz\\Tiruvel.exe", nullptr}, nullptr},
    {{"Virnadel.exe", nullptr, nullptr, nullptr}, nullptr},
};

constexpr const char* kPages[] = {"1", "2", "3", "4"};

}  // namespace

const char* programFor(int label, std::string_view page) {
    if (label < 1 || label > static_cast<int>(std::size(kLaunches))) return nullptr;
    const Launch& launch = kLaunches[label - 1];
    for (std::size_t i = 0; i < std::size(kPages); ++i)
        if (page == kPages[i] && launch.byPage[i]) return launch.byPage[i];
    return launch.otherwise;
}

}  // namespace launcher
