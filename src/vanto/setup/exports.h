#pragma once

namespace vanto {

void TKXCURRENCY();
void CURRENCIES();
void FKXCURRENCY();
void SELECTKXCURRENCY();

} // namespace vanto
