#pragma once
// Stored preferences: typed values under string keys, kept in one SQLite
// file in the user data folder ("PlayerPrefs.sqlite"). Reads come from
// memory; writes are committed together at the end of the frame they were
// made in (or at once by Save), so every write is on disk by the next frame;
// writing the value the file already holds commits nothing.
// A value of another type under a key reads as the default.
// Only a damaged file is replaced, and it is kept aside. While another program
// holds the file locked, reads and writes go on in memory and the file is read and
// written once it is free; a file that cannot be written is read and kept,
// and the log says once that settings will not be saved.

#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every pending write now.
    static void Save();

    // The file in use (opened on first access).
    static std::filesystem::path FilePath();
    // Commits pending writes and closes the file; the next access reopens it
    // from the user data folder. Runtime::Reset calls it.
    static void Close();
};

}  // namespace engine
