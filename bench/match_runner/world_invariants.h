// What must hold in the world after every battle frame.
#pragma once

#include <string>

// Empty when the world is sound; otherwise what is wrong, first fault only.
std::string CheckWorldInvariants();
