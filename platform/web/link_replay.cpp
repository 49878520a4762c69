/*
 * Plays a parsed script into the host, one key for each call of program_waits. Keys come first
 * from `retyped_`, then from `script_`; commands met on the way to a key are carried out in the
 * same call. A stopped run stays stopped, and its clock goes with it.
 */
#include "platform/web/link_replay.h"

#include <variant>
#include <vector>

#include "platform/key_script/typed_name.h"

namespace platform::web {
namespace {

// The script comes by value: the scan uses up a copy, and the run's own place in it does not move.
bool takes_pictures(key_script::Script script) {
    while (!script.at_end()) {
        const key_script::Step step = script.next();
        if (std::holds_alternative<key_script::Shot>(step) || std::holds_alternative<key_script::Record>(step)) return true;
    }
    return false;
}

constexpr const char* kTookOver = "You typed a key: the link's run stops there, and the program is yours.";

// The keys' bytes that `script` types up to its next Enter, or up to a
// command.
std::vector<uint8_t> line_ahead(key_script::Script script) {
    std::vector<uint8_t> codes;
    while (!script.at_end()) {
        const key_script::Step step = script.next();
        const auto* key = std::get_if<key_script::Key>(&step);
        if (!key) break;
        codes.push_back(key->code);
        if (key->code == '\r') break;
    }
    return codes;
}

}  // namespace

// `saves_asked_` reads the member `script_`, not the moved-from parameter, which works because
// `script_` is declared before it. The host is held by reference and must outlive the run.
LinkReplay::LinkReplay(key_script::Script script, std::map<std::string, std::string> renamed, LinkReplayHost& host)
    : script_(std::move(script)), renamed_(std::move(renamed)), host_(host), saves_asked_(takes_pictures(script_)) {
    // {clock N} at the head holds from start-up on, as in mervo-scripted:
    // the intro takes the random numbers' seed from it.
    while (!script_.at_end() && std::holds_alternative<key_script::Clock>(script_.peek()))
        clock_ = static_cast<std::time_t>(std::get<key_script::Clock>(script_.next()).seconds);
}

void LinkReplay::program_waits() {
    if (!running_) return;
    if (!host_.beat()) return stop(kTookOver);
    bool saves = false;
    if (saves_asked_) {
        const std::optional<bool> wanted = host_.saves_wanted();
        if (!wanted) return stop(kTookOver);
        saves = *wanted;
    }
    // These keys go straight to the host, not through type(), so an F within the kept name starts
    // no second lookup.
    if (!retyped_.empty()) {
        const key_script::Key key = retyped_.front();
        retyped_.pop_front();
        return host_.type(key);
    }
    while (!script_.at_end()) {
        const key_script::Step step = script_.next();
        if (const auto* key = std::get_if<key_script::Key>(&step)) return type(*key);
        if (const auto* record = std::get_if<key_script::Record>(&step)) {
            if (saves) host_.record(record->name);
        } else if (std::holds_alternative<key_script::Shot>(step)) {
            if (saves) host_.take_picture();
        } else if (const auto* clock = std::get_if<key_script::Clock>(&step)) {
            clock_ = static_cast<std::time_t>(clock->seconds);
        } else {
            return stop("The link's run ends where it closes the program; the program is yours.");
        }
    }
    stop("The link's run is over: the program is yours.");
}

void LinkReplay::user_typed() {
    if (running_) stop(kTookOver);
}

// After an F, the name of a renamed file is typed as the one it is kept
// under.
void LinkReplay::type(const key_script::Key& key) {
    host_.type(key);
    if (key.code != 'F' && key.code != 'f') return;
    // Looks ahead on a copy: until the name is found among the renamed ones, nothing is taken from
    // the script.
    const std::optional<key_script::TypedName> typed = key_script::typed_name(line_ahead(script_), 0);
    if (!typed) return;
    const auto kept_as = renamed_.find(typed->name);
    if (kept_as == renamed_.end()) return;
    // With `begin` 1 and `end` 6, six steps leave the script, and one space and then the kept name
    // are queued in their place; whatever follows the name, such as Enter, still comes from the
    // script.
    for (size_t i = 0; i < typed->end; ++i) script_.next();
    retyped_.assign(typed->begin, key_script::Key{' ', 0});
    for (const char c : kept_as->second) retyped_.push_back(key_script::Key{static_cast<uint8_t>(c), 0});
}

void LinkReplay::stop(const char* why) {
    running_ = false;
    host_.over(why);
}

}  // namespace platform::web
