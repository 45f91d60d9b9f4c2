#pragma once

// Who is working, where, and in which language.

#include "suite/context.h"

namespace app {

/// Asks for a login and its password, and signs that user on. Says whether somebody was.
bool askSignOn(suite::Context& context);
/// Puts the user's login context and language in force.
void signOnAs(suite::Context& context, const QString& login);

void changePeriod(suite::Context& context);
void changeEntity(suite::Context& context);
void changeSite(suite::Context& context);
void changePassword(suite::Context& context);
void setLanguage(suite::Context& context);
void showAbout(suite::Context& context);

} // namespace app
