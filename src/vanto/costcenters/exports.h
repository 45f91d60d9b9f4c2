/*
 * Declares the cost-center windows that can be called by name: a list and a form for the groups
 * themselves, a selection within a given group, and a list and a form for the master of each group
 * from 1 to 12.
 */
#pragma once

#include <QString>

namespace vanto {

void TGLCOSTCENTERNAMES();
void FGLCOSTCENTERNAMES();
/// A pick is left in buffer<GLCostCenter>().
void TGLCOSTCENTERID(int group);

// The master of group n works on buffer<GLCostCenter>(n).

void TVGLCC01();
void TVGLCC02();
void TVGLCC03();
void TVGLCC04();
void TVGLCC05();
void TVGLCC06();
void TVGLCC07();
void TVGLCC08();
void TVGLCC09();
void TVGLCC10();
void TVGLCC11();
void TVGLCC12();

void FVGLCC01(const QString& title);
void FVGLCC02(const QString& title);
void FVGLCC03(const QString& title);
void FVGLCC04(const QString& title);
void FVGLCC05(const QString& title);
void FVGLCC06(const QString& title);
void FVGLCC07(const QString& title);
void FVGLCC08(const QString& title);
void FVGLCC09(const QString& title);
void FVGLCC10(const QString& title);
void FVGLCC11(const QString& title);
void FVGLCC12(const QString& title);

} // namespace vanto
