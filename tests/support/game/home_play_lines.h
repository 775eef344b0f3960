#pragma once

#include <string>
#include <string_view>

/// Lines of play scripts for the tests that play on the home planet.
namespace HomePlayLines {

/// A start that goes home with the home tutorial done, holds enough to build with, and waits for the editor's button.
inline const std::string START = R"(
until started == true
ads none
level LevelHome
until level == LevelHome within 10
home-stage 2
until visible.homeEditButton == true within 20
give Wood 300
give Rock 100
give tickets 20
)";

/// Opens the editor and buys the outline of the tile named `tile`, ready for its contents.
inline std::string BuildTile(std::string_view tile) {
    const std::string name(tile);
    return "tap homeEditButton\nwait 1\ntap " + name + "/spawn\nwait 1\ntap buildCard\nuntil field." + name +
           ".HomeGroundTile.state == 3 within 3\nwait 1.5\n";
}

}  // namespace HomePlayLines
