#pragma once
// The simulated logger's own table of its settings memory: where each setting lives and how many bytes it
// takes. Addresses are decimal as the logger's memory map gives them; values inside the memory are least
// significant byte first, except the memory-in-use count, which is most significant first. The profiles
// build their images from this table and the image diff names changed bytes by it, so nothing here comes
// from the program's codecs.
#include <array>
#include <cstdint>
#include <string_view>

namespace SimMap
{

struct Field {
    std::string_view Name;
    std::uint32_t Address;
    int Size;
};

inline constexpr Field FirmwareVersion{"firmware version", 0, 25};
inline constexpr Field Masks{"channel masks", 66, 16};
inline constexpr Field DebugFlagA{"debug flag a", 82, 1};
inline constexpr Field DebugFlagB{"debug flag b", 83, 1};
inline constexpr Field Compatibility{"compatibility mode", 84, 1};
inline constexpr Field LogWhenMovingWord{"log when moving word", 85, 2};
inline constexpr Field TekoState{"teko state word", 88, 4};
inline constexpr Field TxIdents0To3{"can tx identifiers 0-3", 89, 16};
inline constexpr Field BitTiming{"can bit timing", 105, 2};
inline constexpr Field LogRateDivider{"log rate divider", 131, 1};
inline constexpr Field TxIdent4{"can tx identifier 4", 158, 4};
inline constexpr Field StopLogDelay{"stop log delay", 176, 1};
inline constexpr Field CanMode{"can bus mode", 177, 1};
inline constexpr Field GpsFormat{"gps format", 178, 1};
inline constexpr Field TxIdent5{"can tx identifier 5", 195, 4};
inline constexpr Field TxIdent6{"can tx identifier 6", 199, 4};
inline constexpr Field Termination{"can termination", 216, 1};
inline constexpr Field ImuKalman{"imu kalman switches", 218, 1};
inline constexpr Field SerialRate{"serial rate", 240, 1};
inline constexpr Field ModuleBusWord{"module bus word", 241, 4};
inline constexpr Field VariantLogRate{"log rate code", 246, 1};
/// Sixteen records of 12 bytes; the set-up reads 208 bytes here, the last 16 of them the Kalman filter
/// and receiver smoothing settings that follow the list.
inline constexpr Field ModuleList{"module list", 256, 192};
inline constexpr Field KalmanFilter{"kalman filter", 448, 2};
inline constexpr Field ReceiverSmoothing{"receiver smoothing", 450, 1};
inline constexpr Field LevelOutput{"level output", 691, 18};
inline constexpr Field OperatingMode{"operating mode", 1344, 4};
inline constexpr Field VariantKalmanFilter{"kalman filter (variant)", 1359, 2};
inline constexpr Field CanLogList{"can log list", 1536, 832};
inline constexpr Field TekoNames{"teko channel names", 1956, 32 * 34};
inline constexpr Field LogConditions{"log conditions", 3850, 48};
inline constexpr Field InternalAnalogueNames{"internal a/d names", 3948, 4 * 43};
inline constexpr Field MemoryInUse{"memory in use", 0x110801, 3};

// Output blocks: their addresses hang on the generation and the hardware revision.
inline constexpr std::uint32_t VoltageBlockRev0 = 119;
inline constexpr std::uint32_t FrequencyBlockRev0 = 107;
inline constexpr std::uint32_t VoltageBlock = 144;
inline constexpr std::uint32_t FrequencyBlock = 132;
inline constexpr int OutputBlockSize = 12;
inline constexpr std::uint32_t ThirdGenAnalogueBlocks = 3898;
inline constexpr std::uint32_t VariantAnalogueBlocks = 448;
inline constexpr std::uint32_t VariantFrequencyBlocks = 480;
inline constexpr int AnalogueBlockSize = 16;
inline constexpr int VariantFrequencyBlockSize = 24;

inline constexpr int ModuleRecordSize = 12;
inline constexpr int ModuleRecords = 16;
inline constexpr int LogListEntrySize = 26;
inline constexpr int LogListEntries = 32;
inline constexpr int TekoNameSize = 34;
inline constexpr int InternalNameSize = 43;
inline constexpr int LogConditionSize = 6;

/// Every field, for naming a changed byte; where fields overlap (the Teko keeps its own layout) the first
/// one listed names the byte. Output blocks are named apart (their address varies).
inline constexpr std::array<Field, 32> Fields{
    FirmwareVersion, Masks, DebugFlagA, DebugFlagB, Compatibility, LogWhenMovingWord, TxIdents0To3, BitTiming,
    LogRateDivider, TxIdent4, StopLogDelay, CanMode, GpsFormat, TxIdent5, TxIdent6, Termination, ImuKalman,
    SerialRate, ModuleBusWord, VariantLogRate, ModuleList, KalmanFilter, ReceiverSmoothing, LevelOutput,
    OperatingMode, VariantKalmanFilter, CanLogList, LogConditions, InternalAnalogueNames, MemoryInUse, TekoState,
    TekoNames};

} // namespace SimMap
