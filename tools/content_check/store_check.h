#pragma once

#include <string>
#include <vector>

/// The products of the store catalogue, ids and discounted ids alike, that the local store's listing lacks.
std::vector<std::string> CheckStoreListing();
