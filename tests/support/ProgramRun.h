#pragma once
// What the tests that run the game program from outside share: a temp folder of their own, a run with stderr
// kept, the save database seeded and read back, the scene dump and the picture read, and the log's lines counted.
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stb/stb_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace ProgramRun {

/// A fresh temp folder for the running test (see TempFolder.h).
using TempFolder = Testing::TempFolder;

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The words of an argument line split at spaces (the tests' paths hold none).
inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

/// Where the program's stdout goes: nowhere, or into the stderr file too.
enum class Stdout { Discard, WithStderr };

/// Whether the text holds a report of the address, leak or undefined-behaviour sanitizer.
inline bool HasSanitizerReport(const std::string& text) {
    return text.find("ERROR: AddressSanitizer") != std::string::npos ||
           text.find("ERROR: LeakSanitizer") != std::string::npos ||
           text.find(": runtime error: ") != std::string::npos;
}

/// Runs the program with these arguments (no shell), the offscreen video driver and the dummy audio driver, its
/// stderr into the errors file (a file of its own, removed afterwards, when empty); returns the exit status, or -1
/// when it did not exit normally. A sanitizer report in its stderr fails the running test, whatever the status.
inline int Run(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
               Stdout out = Stdout::Discard) {
    std::vector<std::string> words{TARVIK_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER=")) environment.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without an errors file stderr still goes to one, so that a test expecting a failure status cannot take a
    // sanitizer's for it.
    static int runs = 0;
    const std::string errorFile =
        errors.empty() ? (std::filesystem::temp_directory_path() /
                          ("tarvik-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".txt"))
                             .string()
                       : errors.string();
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out == Stdout::WithStderr)
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const bool exited = spawned == 0 && waitpid(child, &status, 0) == child;
    const std::string text = ReadText(errorFile);
    if (errors.empty()) std::filesystem::remove(errorFile);
    if (HasSanitizerReport(text)) ADD_FAILURE() << "a sanitizer report from the program:\n" << text;
    return exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The number of lines of text that contain part.
inline int LinesWith(const std::string& text, const std::string& part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos) ++count;
    return count;
}

/// A save database in the platform's schema, with typed values (1 int, 2 bool) as the game writes them.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

    void Seed(const std::string& key, int type, long long value) const {
        sqlite3* db = Open();
        sqlite3_exec(db,
                     "PRAGMA user_version=1; CREATE TABLE IF NOT EXISTS save_values(key TEXT PRIMARY KEY NOT NULL, "
                     "type INTEGER NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO save_values VALUES(?, ?, ?)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, type);
        sqlite3_bind_int64(statement, 3, value);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    /// "type:value", or empty when the key is absent.
    std::string Get(const std::string& key) const {
        std::string result;
        if (const auto row = Row(key)) result = std::to_string(row->first) + ":" + std::to_string(row->second);
        return result;
    }
    /// The value under key, nullopt when absent.
    std::optional<long long> Value(const std::string& key) const {
        if (const auto row = Row(key)) return row->second;
        return std::nullopt;
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    sqlite3* Open() const {
        sqlite3* db = nullptr;
        sqlite3_open(_path.c_str(), &db);
        return db;
    }
    std::optional<std::pair<int, long long>> Row(const std::string& key) const {
        sqlite3* db = Open();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT type, value FROM save_values WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::pair<int, long long>> result;
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = std::pair{sqlite3_column_int(statement, 0), sqlite3_column_int64(statement, 1)};
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }
    std::filesystem::path _path;
};

/// A scene dump, or a discarded (not an object) value when the file is missing or broken.
inline nlohmann::json ReadDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

/// The first live (not template) object at this path of a dump, or nullptr.
inline const nlohmann::json* DumpedObject(const nlohmann::json& dump, const std::string& path) {
    if (!dump.is_object()) return nullptr;
    for (const auto& object : dump["objects"])
        if (object["path"] == path && !object.value("isTemplate", false)) return &object;
    return nullptr;
}

/// A PNG file's pixels, RGBA from the top row down; empty when it cannot be read.
struct Picture {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;

    static Picture Read(const std::string& file) {
        Picture picture;
        int channels = 0;
        unsigned char* pixels = stbi_load(file.c_str(), &picture.Width, &picture.Height, &channels, 4);
        if (pixels) picture.Pixels.assign(pixels, pixels + picture.Width * picture.Height * 4);
        stbi_image_free(pixels);
        return picture;
    }
    std::array<int, 3> At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2]};
    }
};

} // namespace ProgramRun
