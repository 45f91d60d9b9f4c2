/*
 * Builds and maintains the form's entries for the segments of an account code. The layout decides
 * which segments appear, and its validation flag together with the form's style decides between a
 * drop-down list, a lookup and a free entry. The entries edit the form's record directly;
 * readState() refreshes the descriptions beside them. The segment that stands for the entity is
 * disabled and filled by followEntity().
 */
#include "vanto/accounts/account_segments.h"

#include "books/accounts/segmentation.h"
#include "vanto/accounts/segment_values.h"
#include "vanto/accounts/segmentation_form.h"

namespace vanto {

// Without a layout, names_ is a default row that can still be indexed, while layout_ stays empty
// and shows that none was found.
AccountSegments::AccountSegments(Form<GLCOA>& form, SegmentStyle style)
    : form_(form), style_(style), layout_(findSegmentation(form.db())),
      names_(layout_.value_or(GLTableNames{}))
{
}

void AccountSegments::addRows(Fields& fields)
{
    // Segments are numbered from 1 and the member tables from 0, so segment 1 uses
    // segmentValidations[0].
    for (int segment = 1; segment <= maxSegments; ++segment) {
        const QString prompt = segmentPrompt(layout_, segment);
        if (prompt.isEmpty())
            continue;
        const bool isValidated = names_.*segmentValidations[segment - 1];
        if (isValidated && style_ == SegmentStyle::DropLists) {
            fields.add(prompt, dropListRow(segment));
        } else {
            // Indexing creates the entry that readState() later fills, and the note keeps a
            // reference to it.
            const QString& description = descriptions_[segment];
            fields.add(prompt, Row{isValidated ? lookupEntry(segment) : freeEntry(segment),
                                   form_.note([&description] { return description; })});
        }
        form_.field(valueOf(segment)).enabledWhen([this, segment] { return segment != names_.ENTS; });
    }
}

Item AccountSegments::dropListRow(int segment)
{
    // Remembered for checkChosen(), which refuses a list left without a choice.
    inDropLists_.push_back(segment);
    const Choices values =
        choicesOf(segmentValues(form_.db(), segment), &GLSegment::ID, [](const auto& value) {
            return value.Description.isEmpty() ? value.ID : value.Description;
        });
    // The choices are read once and copied into the function, so opening the list runs no further
    // query. The note shows the value itself, as the list may show just its description.
    return Row{form_.dropList(valueOf(segment), [values] { return values; }),
               form_.note([this, segment] { return valueOf(segment); })};
}

Field& AccountSegments::lookupEntry(int segment)
{
    const auto isListed = [this, segment] {
        // A value is looked up when its own entry is accepted; OK looks up the fourth segment's alone
        // once more, so a value left in another segment after its list was closed is saved as typed.
        return (form_.inOkPass() && segment != 4) || findSegmentValue(form_.db(), segment, valueOf(segment));
    };
    const auto pick = [this, segment] {
        return browseSegmentValues(form_.context(), segment, Request::Select, valueOf(segment));
    };
    return form_.entry(valueOf(segment), segmentPicture(names_.*segmentLengths[segment - 1]))
        .lookup(pick, &GLSegment::ID)
        .validWhen(isListed);
}

Field& AccountSegments::freeEntry(int segment)
{
    QString& value = valueOf(segment);
    const int length = names_.*segmentLengths[segment - 1];
    // Short values are padded with zeros on the left: with length 4, "12" becomes "0012". An empty
    // value stays empty, so a segment left out does not turn into "0000".
    return form_.entry(value, segmentPicture(length)).check([&value, length] {
        if (!value.isEmpty())
            value = value.rightJustified(length, '0');
    });
}

QString& AccountSegments::valueOf(int segment) const
{
    return form_.record().*accountSegments[segment - 1];
}

void AccountSegments::followEntity()
{
    fillEntitySegment(names_, form_.record());
}

void AccountSegments::checkChosen()
{
    for (const int segment : inDropLists_) {
        // The entity's segment is exempt because its entry is disabled and the user could not fill
        // it.
        if (valueOf(segment).isEmpty() && segment != names_.ENTS)
            form_.refuse(valueOf(segment));
    }
}

void AccountSegments::readState()
{
    // A value that is not found gets an empty description, which also removes the text of the
    // value before it.
    for (auto& [segment, description] : descriptions_)
        description =
            findSegmentValue(form_.db(), segment, valueOf(segment)).value_or(GLSegment{}).Description;
}

} // namespace vanto
