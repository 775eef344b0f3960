#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The scenes that play scripts set up with `spawn` and `content`, under a folder of scripts: the addresses that they
/// clone, and the nodes that they write in place, which are added to the catalogue under "FILE:LINE" so that the check
/// loads them with the rest, as it does the documents of their content files. Gives the addresses that they clone or
/// write in place.
std::vector<std::string> AddPlayScenes(const std::filesystem::path& scripts);

/// Loads the scenes of the scripts, so that the classes that they use count as used, and gives the faults.
std::vector<std::string> LoadPlayScenes(const std::vector<std::string>& addresses);
