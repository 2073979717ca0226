#include "frame/sdl/colours.h"

#include <array>

namespace frame::sdl {

namespace {

// Indexed by the low byte of a system colour (&H80000000 + index).
constexpr std::array<art::Argb, 25> kSystemColours{
    art::rgb(0xC0, 0xC0, 0xC0),  // scroll bar
    art::rgb(0x3A, 0x6E, 0xA5),  // desktop
    art::rgb(0x0A, 0x24, 0x6A),  // active title
    art::rgb(0x80, 0x80, 0x80),  // inactive title
    art::rgb(0xD4, 0xD0, 0xC8),  // menu
    art::rgb(0xFF, 0xFF, 0xFF),  // window background
    art::rgb(0x00, 0x00, 0x00),  // window frame
    art::rgb(0x00, 0x00, 0x00),  // menu text
    art::rgb(0x00, 0x00, 0x00),  // window text
    art::rgb(0xFF, 0xFF, 0xFF),  // title text
    art::rgb(0xD4, 0xD0, 0xC8),  // active border
    art::rgb(0xD4, 0xD0, 0xC8),  // inactive border
    art::rgb(0x80, 0x80, 0x80),  // application workspace
    art::rgb(0x0A, 0x24, 0x6A),  // highlight
    art::rgb(0xFF, 0xFF, 0xFF),  // highlight text
    art::rgb(0xD4, 0xD0, 0xC8),  // button face
    art::rgb(0x80, 0x80, 0x80),  // button shadow
    art::rgb(0x80, 0x80, 0x80),  // grey text
    art::rgb(0x00, 0x00, 0x00),  // button text
    art::rgb(0xD4, 0xD0, 0xC8),  // inactive title text
    art::rgb(0xFF, 0xFF, 0xFF),  // button highlight
    art::rgb(0x40, 0x40, 0x40),  // 3D dark shadow
    art::rgb(0xD4, 0xD0, 0xC8),  // 3D light
    art::rgb(0x00, 0x00, 0x00),  // tool-tip text
    art::rgb(0xFF, 0xFF, 0xE1),  // tool-tip background
};

}  // namespace

art::Argb colourOf(std::uint32_t design) {
    if (design & 0x80000000u) {
        const std::uint32_t index = design & 0xFFu;
        return index < kSystemColours.size() ? kSystemColours[index] : art::rgb(0, 0, 0);
    }
    return art::fromBgr(design & 0xFFFFFFu);
}

}  // namespace frame::sdl
