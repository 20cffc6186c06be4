/*
 * Formats through a fresh stream, so no earlier call's settings carry over.
 */
#include "app/Stringify.h"

#include <sstream>

#include "app/BadConversion.h"

std::string stringify(double value) {
    std::ostringstream out;
    if (!(out << value)) {
        throw BadConversion("stringify(double)");
    }
    return out.str();
}
