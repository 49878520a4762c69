/*
 * Maps an Error to the fixed English text that explains it. The one function is a plain switch
 * over the enumerators and keeps no state, so calls to it need no order.
 */
#include "line_editor/errors.h"

namespace line_editor {

// Each result is a string literal, which lives as long as the program: callers may keep the
// pointer and must not free it.
const char* help_text(Error error) {
    switch (error) {
    // No error has no words, so the result is an empty string rather than a null pointer and can
    // be printed like the others.
    case Error::kNone: return "";
    case Error::kInvalidAddress: return "Invalid address";
    case Error::kInvalidCommandSuffix: return "Invalid command suffix";
    case Error::kUnexpectedCommandSuffix: return "Unexpected command suffix";
    case Error::kUnknownCommand: return "Unknown command";
    case Error::kUnexpectedAddress: return "Unexpected address";
    case Error::kNumberOutOfRange: return "Number out of range";
    case Error::kNoCurrentFilename: return "No current filename";
    case Error::kFilenameTooLong: return "Filename too long";
    case Error::kBufferModified: return "Warning: buffer modified";
    case Error::kCannotOpenInput: return "Cannot open input file";
    case Error::kCannotOpenOutput: return "Cannot open output file";
    case Error::kNoMatch: return "No match";
    case Error::kInfiniteSubstitution: return "Infinite substitution loop";
    case Error::kUnbalancedBrackets: return "Unbalanced brackets ([])";
    case Error::kTrailingBackslash: return "Trailing backslash (\\)";
    case Error::kNoPreviousPattern: return "No previous pattern";
    case Error::kCaseSuffixOnEmptyPattern: return "Suffix 'I' not allowed on empty regexp";
    case Error::kNoPreviousSubstitution: return "No previous substitution";
    case Error::kMissingPatternDelimiter: return "Missing pattern delimiter";
    case Error::kInvalidPatternDelimiter: return "Invalid pattern delimiter";
    case Error::kInvalidMarkCharacter: return "Invalid mark character";
    case Error::kInvalidDestination: return "Invalid destination";
    case Error::kNothingToPut: return "Nothing to put";
    case Error::kNothingToUndo: return "Nothing to undo";
    case Error::kCannotNestGlobal: return "Cannot nest global commands";
    case Error::kNoPreviousCommand: return "No previous command";
    case Error::kInvalidRedirection: return "Invalid redirection";
    case Error::kNoShell: return "No shell here: this editor cannot run commands";
    case Error::kBufferFull: return "Buffer full";
    case Error::kInterrupt: return "Interrupt";
    case Error::kUnexpectedEndOfFile: return "Unexpected end-of-file";
    case Error::kInvalidPattern: return "Invalid regular expression";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    // With no default in the switch, a compiler's switch warnings can point out an enumerator
    // added without its text.
    return "";
}

}  // namespace line_editor
