// The save store's open on arbitrary bytes, as the file and its WAL: it refuses or opens, and a store it
// opens keeps what is committed to it across a reopen.
#include "FuzzSupport.h"
#include "platform/save/SqliteSaveStore.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string path = (Fuzz::Scratch() / "save.db").string();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ignored);
    // A damaged journal leaves copies beside the file; a long run would fill the folder with them.
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(Fuzz::Scratch(), ignored)) {
        if (entry.path().filename().string().starts_with("save.db.broken-")) copies.push_back(entry.path());
    }
    for (const auto& copy : copies)
        std::filesystem::remove(copy, ignored);
    // A first byte of 0xff splits the rest: two bytes of the file's length (little-endian), the file, then its WAL.
    const std::string_view bytes = Fuzz::Text(data, size);
    if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xff) {
        const size_t fileBytes = static_cast<uint8_t>(bytes[1]) | static_cast<size_t>(static_cast<uint8_t>(bytes[2]))
                                                                      << 8;
        const std::string_view rest = bytes.substr(3);
        Fuzz::WriteFile(path, rest.substr(0, fileBytes));
        if (fileBytes < rest.size()) Fuzz::WriteFile(path + "-wal", rest.substr(fileBytes));
    } else {
        Fuzz::WriteFile(path, bytes);
    }

    std::string error;
    auto store = Engine::SqliteSaveStore::Open(path, &error);
    if (!store) {
        if (error.empty()) Fuzz::Fail();
        return 0;
    }
    store->SaveInt("Money", 12345);
    if (!store->Commit()) return 0;
    store.reset();
    auto reopened = Engine::SqliteSaveStore::Open(path, &error);
    if (!reopened || reopened->LoadInt("Money", -1) != 12345) Fuzz::Fail();
    return 0;
}
