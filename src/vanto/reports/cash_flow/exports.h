/*
 * Declares the parameterless entry points to the cash-flow windows and forms.
 */
#pragma once

namespace vanto {

void TGLCASHFLOW();
void FGLCASHFLOW();
void TGLCFGROUP1();
void FGLCFGROUP1();
void SELECTGLCFGROUP1();
void TGLCFGROUP2();
void FGLCFGROUP2();
void SELECTGLCFGROUP2();

} // namespace vanto
