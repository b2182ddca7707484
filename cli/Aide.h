// The text of --help, UTF-8.
#pragma once

extern const char* const TexteAide;
