#pragma once

#include <string>
#include <vector>

/// Tells analytics what a migration step changed.
void ReportSaveMigration(const std::vector<std::string>& lines);
