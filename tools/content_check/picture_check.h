#pragma once

#include <string>
#include <vector>

/// Rasterises every picture under a prefix, which the game leaves until a picture is first drawn, and gives the
/// errors found.
std::vector<std::string> CheckPictures(const std::string& prefix);
