// The input-script reader on arbitrary text: it either refuses with a message or gives a script.
#include "FuzzSupport.h"
#include "platform/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    (void)Engine::ScriptedInput::Parse(Fuzz::Text(data, size), "fuzz.txt");
    return 0;
}
