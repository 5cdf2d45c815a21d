#pragma once
// One dialogue entry: an option of one node of one conversation.

#include <cstdint>
#include <string>

namespace Corvane {

struct DialogMeta {
    std::int32_t Id = 0;       // the node the entry belongs to
    std::int32_t GroupId = 0;  // the conversation
    std::string Head;          // the speaker's head picture
    std::string Text;          // the line or option text
    std::int32_t NextId = 0;   // the node that follows this option; 0 ends the conversation
    std::string Audio;         // a sound that goes with the entry
};

}  // namespace Corvane
