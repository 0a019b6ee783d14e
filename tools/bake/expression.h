#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/bake/source.h"

namespace fivedoors::bake {

/// The parameters and loop variables in force.
using Scope = std::map<std::string, std::string>;
using Dice = std::mt19937;

/// Dice that always roll the same for the same name.
Dice diceFor(const std::string& name);

/// Replaces each `{name}` by its value and each `{sum}` by its result.
std::string substitute(const std::string& text, const Scope& scope, Dice& dice, const Place& place);

double toNumber(const std::string& text, const Place& place);
bool isNumber(const std::string& text);

/// The values of a loop: each word as it stands, and `1..4` as 1, 2, 3, 4.
std::vector<std::string> loopValues(const std::vector<std::string>& words, const Place& place);

}  // namespace fivedoors::bake
