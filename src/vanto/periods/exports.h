/*
 * Plain functions that open the period windows; one of them takes the id of copied log entries.
 */
#pragma once

namespace vanto {

void TPOSTJOURNALS();
void TUNPOSTJOURNALS();
void TAPPROVAL();
void GL_EXCEPTIONLOG();
void BROWSEGL_KXEXCEPTIONLOG(int SessionID);
void CREATE_CLOSEPERIOD();
void CREATE_TRANSFERBALANCE();
void CREATE_REOPENPERIOD();
void TRESETGLBALANCE();
void GL_YEARENDCLOSING();
void FUFX();
void GLUFXLIST();

} // namespace vanto
