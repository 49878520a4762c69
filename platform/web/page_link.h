#pragma once
// The link the page was opened with, taken by the program: its script
// parsed, its files kept among the user's, and the names they were kept
// under for the F)ile lines to type.
#include <memory>

#include "platform/web/link_replay.h"

namespace platform::web {

// The link's run, or none when the page was opened without a link, or with
// one it refused (which the page has said).
std::unique_ptr<LinkReplay> take_page_link(LinkReplayHost& host);

}  // namespace platform::web
