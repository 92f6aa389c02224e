/*
 * Appends call lines and hands them back by reference in arrival order.
 */
#include "CallLog.h"

void CallLog::add (std::string line) { entries.push_back (std::move (line)); }

const std::vector<std::string>& CallLog::lines() const noexcept { return entries; }
