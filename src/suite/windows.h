#pragma once

#include "suite/context.h"
#include "ui/browse.h"
#include "ui/form.h"

namespace suite {

/// One of the frame's kinds of window, opened in a Context.
template <class Kind>
class InContext : public Kind {
public:
    template <class... Arguments>
    explicit InContext(Context& context, Arguments&&... arguments)
        : Kind(context, std::forward<Arguments>(arguments)...)
    {
    }

    Context& context() const { return static_cast<Context&>(this->host()); }
    Login& login() const { return context().login(); }
};

struct Window : InContext<ui::Window> {
    using InContext::InContext;
};

struct Dialog : InContext<ui::Dialog> {
    using InContext::InContext;
};

struct ProcessDialog : InContext<ui::ProcessDialog> {
    using InContext::InContext;
};

template <class R>
struct Form : InContext<ui::Form<R>> {
    using Record = R;
    using InContext<ui::Form<R>>::InContext;
};

template <class R>
struct Browse : InContext<ui::Browse<R>> {
    using InContext<ui::Browse<R>>::InContext;

    /// As editedBy(), through a form class that is built from (context, request, row, arguments...).
    template <class FormClass, class... Arguments>
    ui::Edits editedIn(Arguments... arguments)
    {
        return this->editedBy([this, arguments...](ui::Request request, const R& row) {
            return FormClass(this->context(), request, row, arguments...).run();
        });
    }
};

/// The words that windows are written in. A layer of windows takes them into its namespace.
namespace vocabulary {

using core::Decimal;
using core::Picture;
using core::Value;
using db::Sql;
using suite::Browse;
using suite::Context;
using suite::Dialog;
using suite::Form;
using suite::Login;
using suite::ProcessDialog;
using suite::Window;
using ui::Action;
using ui::Answer;
using ui::ask;
using ui::Choices;
using ui::choicesOf;
using ui::Direction;
using ui::Edits;
using ui::failingAs;
using ui::FailureStyle;
using ui::Field;
using ui::Fields;
using ui::Grid;
using ui::Icon;
using ui::information;
using ui::Item;
using ui::List;
using ui::Mark;
using ui::Message;
using ui::Request;
using ui::Response;
using ui::Row;
using ui::Rule;
using ui::Stack;
using ui::stretch;
using ui::tell;
using ui::warning;
using ui::WhenMissing;

} // namespace vocabulary
} // namespace suite
