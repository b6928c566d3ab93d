#pragma once
// On processors with vector AES, Qt's string hashing leaves the upper halves of the vector registers marked
// in use, and nothing in a program built for plain x86-64 clears them. Until they are cleared, scalar
// floating-point code that calls the maths library (which uses the wide encoding on such processors) pays a
// penalty at every call: a loop of sines ran 14 times slower. Long numeric loops call this before they start
// and after they let events run.
namespace VectorState
{

/// Marks the upper halves of the vector registers unused, where the processor has them; nothing elsewhere.
void ClearUpperHalves();

/// True when the processor reports the upper halves in use; false where it cannot tell.
bool UpperHalvesInUse();

} // namespace VectorState
