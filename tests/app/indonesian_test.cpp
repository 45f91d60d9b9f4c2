#include "driver/sample_test.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "suite/masters/masters.h"
#include "support/matchers.h"
#include "ui/message.h"
#include "ui/translator.h"
#include "vanto/journals/types/exports.h"
#include "vanto/setup/exports.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

using support::Says;
using testing::Contains;
using testing::IsSupersetOf;

using InIndonesian = driver::SampleCompanyTest;

QStringList buttonsOfTheBox()
{
    return driver::onWindowThread([] {
        QStringList texts;
        if (const auto* box = qobject_cast<QMessageBox*>(driver::front())) {
            for (const QAbstractButton* button : box->buttons())
                texts << button->text();
        }
        return texts;
    });
}

// The names of the windows and of their rights are the program's words, not data, and so are translated.
TEST_F(InIndonesian, TheRightsOfEveryWindowAreListedInTheUsersLanguage)
{
    speakIndonesian();
    user.open(suite::browseUsers).highlight("SUPER").press("Rights");
    EXPECT_THAT(user.rows(), Contains(Says("Jurnal: formulir|Akses, Tambah, Ubah, Hapus, Langsung")));
    EXPECT_THAT(user.rows(), Contains(Says("Voucher: penerimaan kas|Akses")));
    EXPECT_THAT(user.column("Window"), testing::Not(Contains(Says("Journals"))));

    user.highlight("Jurnal: formulir").press("Change");
    EXPECT_THAT(user.texts(), IsSupersetOf({"Hak Akses - Jurnal: formulir", "Akses", "Langsung",
                                            "Pusat Biaya", "Tanggal Jurnal"}));
    user.press("Cancel").press("Exit").press("Exit");
}

// A refusal that the program understood is told in words of the user's language alone: the driver's own
// text, in English, would only repeat it.
TEST_F(InIndonesian, ARefusalOfTheDatabaseNamesItsTablesInTheUsersLanguage)
{
    speakIndonesian();
    user.open(vanto::TKXCURRENCY).highlight("USD").press("Delete").answer("Yes");
    EXPECT_THAT(buttonsOfTheBox(), testing::Not(Contains("Tampilkan Rincian...")));
    user.expectMessage("Mata uang USD dipakai oleh kurs.");
    user.press("Exit");

    // A failure that the program could not put in words keeps the driver's text behind a translated button.
    user.open([] {
        ui::tell({"Basis data tidak dapat menjalankan permintaan.", "Error", ui::Icon::Stop,
                  "no such table: GLNothing"});
    });
    EXPECT_THAT(buttonsOfTheBox(), Contains("Tampilkan Rincian..."));
    user.key("Return");
}

// A refusal that carries a figure is translated around it.
TEST_F(InIndonesian, TheLongestCounterIsToldInTheUsersLanguage)
{
    speakIndonesian();
    user.open(vanto::TGLTYPE).highlight("GJ").press("Change").type("Counter Length:", "99");
    user.expectMessage("Panjang Nomor Urut paling banyak 9");
    user.press("Cancel").press("Exit");
}

// Posting's refusals name what leaves the range, in the user's words around it.
TEST_F(InIndonesian, WhatPostingWouldTakeOutOfRangeIsToldInTheUsersLanguage)
{
    speakIndonesian();
    EXPECT_EQ(driver::onWindowThread([] {
                  return ui::translated(
                      "Posting would take the balance of account 01.5100 in period 3 out of range.");
              }),
              "Posting akan membuat saldo akun 01.5100 pada periode 3 di luar batas.");
    EXPECT_EQ(driver::onWindowThread([] {
                  return ui::translated("Posting would take the total of journal GJ26120001 out of range.");
              }),
              "Posting akan membuat total jurnal GJ26120001 di luar batas.");
}

} // namespace
