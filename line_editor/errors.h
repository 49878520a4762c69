#pragma once
// Why a command was refused: ed answers every refusal with "?", and h
// prints the reason in these words.
namespace line_editor {

enum class Error {
    kNone,
    kInvalidAddress,
    kInvalidCommandSuffix,
    kUnexpectedCommandSuffix,
    kUnknownCommand,
    kUnexpectedAddress,
    kNumberOutOfRange,
    kNoCurrentFilename,
    kFilenameTooLong,
    kBufferModified,
    kCannotOpenInput,
    kCannotOpenOutput,
    kNoMatch,
    kInfiniteSubstitution,
    kUnbalancedBrackets,
    kTrailingBackslash,
    kNoPreviousPattern,
    kCaseSuffixOnEmptyPattern,
    kNoPreviousSubstitution,
    kMissingPatternDelimiter,
    kInvalidPatternDelimiter,
    kInvalidMarkCharacter,
    kInvalidDestination,
    kNothingToPut,
    kNothingToUndo,
    kCannotNestGlobal,
    kNoPreviousCommand,
    kInvalidRedirection,
    kNoShell,
    kBufferFull,
    kInterrupt,
    kUnexpectedEndOfFile,
    kInvalidPattern,  // its words come from the regular expression library
};

const char* help_text(Error error);
inline bool failed(Error error) { return error != Error::kNone; }

}  // namespace line_editor
