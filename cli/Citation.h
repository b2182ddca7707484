// A text as the command line's messages quote it, between French guillemets.
// A message must never drive the terminal it is shown on: control characters
// (C0, DEL, C1) and bytes that are not UTF-8 show as the escapes of their
// bytes, "\x1B", and the backslash as "\\", so that what is seen reads back
// to the bytes given. Other characters are written as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lettrane {

std::string cite(std::string_view texte);

// The start of a text too long to be quoted whole: its first `longueur`
// bytes or fewer, cut between two characters, followed by "…".
std::string citeDebut(std::string_view texte, std::size_t longueur);

} // namespace lettrane
