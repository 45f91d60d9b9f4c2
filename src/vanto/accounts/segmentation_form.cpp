/*
 * Edits the record that lays down how many segments an account code has and their names, lengths
 * and validation, and supplies the segment captions and input pictures that forms use. The number
 * of segments governs the form: once a valid count is accepted, the rows beyond it are disabled
 * and cleared. OK requires a valid count, valid lengths for the segments in use and a code picture
 * that fits its column.
 */
#include "vanto/accounts/segmentation_form.h"

#include "books/accounts/segmentation.h"
#include "books/records/company.h"

namespace vanto {
namespace {

class SegmentationForm : public Form<GLTableNames> {
public:
    SegmentationForm(Context& context, Request request, const GLTableNames& layout)
        : Form(context, "fGLTableNames", request, layout)
    {
        // The layout fixes the form of every account code and is written into the setup row, so it is
        // guarded as the setup row's own form is: Access to look at it, OK to change it.
        setRights("Access|OK");
        okButton().needs("OK", WhenMissing::Disable);
        Field& count =
            entry(record().NOS).check([this] { checkCount(); }).onAccept([this] { followCount(); });
        Fields segments;
        // No layout is passed, so the rows are captioned by number and not by the names being
        // edited here.
        for (int i = 0; i < maxSegments; ++i)
            segments.add(segmentPrompt({}, i + 1), segmentRow(i));
        setBody(tabs({
            tab("&Number of Segment",
                Fields{{"Number of Segments:", count}, {"Entity Segment:", entry(record().ENTS)}}),
            tab("&Segment Names && Validation", segments),
        }));
    }

private:
    Item segmentRow(int i)
    {
        const Rule isUsable = [this, i] { return i < usableSegments_; };
        int& length = record().*segmentLengths[i];
        // Rows count from 0: with a count of 3, the lengths of rows 0 to 2 must lie between 1 and
        // maxSegmentLength, and later rows are not checked.
        const auto checkLength = [this, i, &length] {
            if (i < record().NOS && (length < 1 || length > maxSegmentLength))
                refuse(length);
        };
        return Row{entry(record().*segmentNames[i]).enabledWhen(isUsable), label("Length:"),
                   entry(length, "@n2").named("Length:").enabledWhen(isUsable).check(checkLength),
                   checkBox("Validate?", record().*segmentValidations[i]).enabledWhen(isUsable)};
    }

    bool hasValidCount() const { return record().NOS >= 2 && record().NOS <= maxSegments; }

    void checkCount()
    {
        if (record().NOS == 1)
            refuse(record().NOS, Message{"Must be more than one segment"});
        // A count such as 0, or one above maxSegments, is let through until OK, whereas 1 is
        // refused at once.
        if (inOkPass() && !hasValidCount())
            refuse(record().NOS);
    }

    void followCount()
    {
        // An invalid count must not clear anything, or a mistyped number would cost the entries of
        // the segments beyond it.
        if (!hasValidCount())
            return;
        usableSegments_ = record().NOS;
        clearUnusedSegments(record());
    }

    void confirm() override
    {
        // The whole picture has to fit into COAFORMAT. The refusal points to the last segment in
        // use, and NOS - 1 is a valid index only while the count is within the range that
        // checkCount() demands.
        if (accountCodePicture(record()).size() > db::col(&KXSetup::COAFORMAT).maxLength)
            refuse(record().*segmentLengths[record().NOS - 1]);
    }

    void store() override
    {
        record().NamesID = 1;
        storeSegmentation(db(), record());
    }

    int usableSegments_ = maxSegments;
};

} // namespace

std::optional<GLTableNames> editSegmentation(Context& context)
{
    const auto stored = context.db().first<GLTableNames>();
    return SegmentationForm(context, stored ? Request::Change : Request::Insert,
                            stored.value_or(GLTableNames{}))
        .run();
}

QString segmentNumber(int segment)
{
    return QString::number(segment).rightJustified(2, '0');
}

QString segmentPrompt(const std::optional<GLTableNames>& layout, int segment)
{
    QString name = layout ? (*layout).*segmentNames[segment - 1] : "Segment " + segmentNumber(segment);
    // Doubling "&" makes it show as a character instead of marking a shortcut key: "R&D" becomes
    // "R&&D:".
    return name.isEmpty() ? name : name.replace('&', "&&") + ':';
}

Picture segmentPicture(int length)
{
    return length > 0 ? Picture("@K" + QString(length, '?') + 'K')
                      : Picture::of(core::Type::Text, maxSegmentLength);
}

} // namespace vanto
