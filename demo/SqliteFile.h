#pragma once
// Byte-stable SQLite files: a fresh file with fixed page settings, and the final
// rewrite that leaves no free pages or leftovers of the order of writing.
#include <filesystem>

namespace demo {

// Removes an older file of that name and creates an empty database in its place.
void CreateEmptyDatabase(const std::filesystem::path& file);

// Rewrites the file with 4096-byte pages, no auto-vacuum and a rollback journal.
void SettleDatabase(const std::filesystem::path& file);

}  // namespace demo
