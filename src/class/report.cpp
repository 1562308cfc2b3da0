/*
 * Builds a class report from the learning record store. class_report_command loads the joined
 * class, fetches the statements about the bank's activity page by page with basic authentication,
 * and hands them to class_report, which folds answered statements into per-question counts and
 * completed or terminated ones into rows per learner and quiz. The two tables come back as CSV
 * text and go either to standard output or to a file and its .questions.csv companion.
 */
#include "class/report.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>

#include "bank/bank_file.h"

#include "class/class_file.h"
#include "class/statements.h"

namespace {

// A field is quoted only when it holds a comma, quote or line break, with inner quotes doubled:
// say "hi" becomes "say ""hi""".
QByteArray field(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        bytes.replace('"', "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

QByteArray row(std::initializer_list<QString> values) {
    QByteArrayList fields;
    for (const QString& v : values) {
        fields << field(v);
    }
    return fields.join(',') + "\r\n";
}

QString en_name(const QJsonObject& object) {
    return object[u"definition"_qs][u"name"_qs][u"en"_qs].toString();
}

struct LearnerQuiz {
    QString name, email, quiz;
    int tests = 0;
    // -1 means no completed test yet, printed as an empty cell.
    int best = -1, latest = -1;
    QString latest_when, last_test;
};

struct Question {
    QString quiz, name;
    int asked = 0, right = 0;
    // Integer division truncates: 2 right of 3 gives 66.
    int percent() const { return asked == 0 ? 0 : right * 100 / asked; }
};

int say(std::FILE* stream, const QString& text, int status) {
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
    return status;
}

}  // namespace

ClassReport class_report(const QJsonArray& statements) {
    QMap<QString, LearnerQuiz> learners;  // by e-mail and quiz activity
    QMap<QString, Question> questions;    // by activity
    for (const QJsonValue& value : statements) {
        const QJsonObject s = value.toObject();
        // The verb is the last path segment of its id, so .../verbs/answered gives answered.
        const QString verb = s[u"verb"_qs][u"id"_qs].toString().section(u'/', -1);
        const QJsonObject object = s[u"object"_qs].toObject();
        const QJsonObject result = s[u"result"_qs].toObject();
        const QString when = s[u"timestamp"_qs].toString();
        if (verb == u"answered") {
            // One entry per question activity id; its quiz and name come from the latest statement
            // read, while asked and right add up.
            Question& q = questions[object[u"id"_qs].toString()];
            const QJsonArray parents =
                s[u"context"_qs][u"contextActivities"_qs][u"parent"_qs].toArray();
            q.quiz = parents.isEmpty() ? QString() : en_name(parents.first().toObject());
            q.name = en_name(object);
            ++q.asked;
            q.right += result[u"success"_qs].toBool() ? 1 : 0;
        } else if (verb == u"completed" || verb == u"terminated") {
            const QString email = s[u"actor"_qs][u"mbox"_qs].toString().mid(7);  // "mailto:"
            // Keyed by e-mail and quiz id joined by a line feed, so one learner gets a row per
            // quiz, and the map's order sorts rows by e-mail, then quiz id.
            LearnerQuiz& l = learners[email + u'\n' + object[u"id"_qs].toString()];
            l.name = s[u"actor"_qs][u"name"_qs].toString();
            l.email = email;
            l.quiz = en_name(object);
            ++l.tests;
            // Timestamps are compared as strings, here for the last test and below for the latest
            // score.
            l.last_test = std::max(l.last_test, when);
            if (verb == u"completed") {
                // The small addition keeps binary rounding from losing a point: 0.29 * 100 is
                // 28.999999999999996, which gives 29 and not 28.
                const int percent = int(result[u"score"_qs][u"scaled"_qs].toDouble() * 100 + 1e-9);
                l.best = std::max(l.best, percent);
                // With >= a later statement of equal timestamp replaces the latest score.
                if (when >= l.latest_when) {
                    l.latest_when = when;
                    l.latest = percent;
                }
            }
        }
    }
    ClassReport report;
    report.learners = "learner,email,quiz,tests,best,latest,last_test\r\n";
    for (const LearnerQuiz& l : learners) {
        report.learners += row({l.name, l.email, l.quiz, QString::number(l.tests),
                                l.best < 0 ? QString() : QString::number(l.best),
                                l.latest < 0 ? QString() : QString::number(l.latest), l.last_test});
    }
    std::vector<Question> sorted(questions.cbegin(), questions.cend());
    // Weakest questions first; equal percents put the more often asked first, and stable_sort
    // keeps activity id order for full ties.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Question& a, const Question& b) {
        return a.percent() != b.percent() ? a.percent() < b.percent() : a.asked > b.asked;
    });
    report.questions = "quiz,question,asked,right,percent\r\n";
    for (const Question& q : sorted) {
        report.questions += row({q.quiz, q.name, QString::number(q.asked), QString::number(q.right),
                                 QString::number(q.percent())});
    }
    return report;
}

int class_report_command(const QString& target, const QString& bank_file) {
    const std::optional<JoinedClass> joined = joined_class(default_class_folder());
    if (!joined) {
        return say(stderr, QStringLiteral("veltrix-quiz: no class joined (see --join-class)"), 1);
    }
    // A bank file's activities are named by its content, the same on every learner's machine.
    QString bank_hash;
    if (!bank_file.isEmpty()) {
        const BankReading reading = read_bank_file(bank_file);
        if (!reading.error.isEmpty()) {
            return say(stderr, QStringLiteral("veltrix-quiz: ") + reading.error, 1);
        }
        bank_hash = reading.content_hash;
    }
    QNetworkAccessManager network;
    const QUrl base(joined->file.endpoint);
    QUrl next(joined->file.endpoint + QStringLiteral("statements"));
    QUrlQuery query;
    // Without --bank the hash is empty; the bank activity's id is the filter, and
    // related_activities also returns statements that name it among their context activities.
    query.addQueryItem(QStringLiteral("activity"), bank_activities(bank_hash, {}, 1, {}).bank.id);
    query.addQueryItem(QStringLiteral("related_activities"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1000"));
    next.setQuery(query);
    QJsonArray statements;
    // Follows the store's more links until one is empty, at most 10000 pages of up to 1000
    // statements each.
    for (int pages = 0; next.isValid() && !next.isEmpty() && pages < 10000; ++pages) {
        QNetworkRequest request(next);
        request.setRawHeader("X-Experience-API-Version", "1.0.3");
        request.setRawHeader(
            "Authorization",
            "Basic " + (joined->file.key + u':' + joined->file.secret).toUtf8().toBase64());
        request.setTransferTimeout(30000);
        QNetworkReply* reply = network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Waits here until the reply finishes, or until the 30-second transfer timeout aborts it.
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
        const bool ok = reply->error() == QNetworkReply::NoError;
        delete reply;
        // Checked before the general error, since refused credentials also end the reply in error
        // and need their own message.
        if (status == 401 || status == 403) {
            return say(stderr,
                       QStringLiteral("veltrix-quiz: the school's server refused the class's key"),
                       1);
        }
        if (!ok) {
            return say(stderr, QStringLiteral("veltrix-quiz: the school's server does not answer"),
                       1);
        }
        const QJsonObject page = QJsonDocument::fromJson(body).object();
        for (const QJsonValue& s : page[u"statements"_qs].toArray()) {
            statements.append(s);
        }
        const QString more = page[u"more"_qs].toString();
        // more is resolved against the endpoint, so a server-relative link such as
        // /xapi/statements?more=x keeps the endpoint's scheme and host.
        next = more.isEmpty() ? QUrl() : base.resolved(QUrl(more));
    }
    const ClassReport report = class_report(statements);
    // A target of - prints both tables one after the other to standard output.
    if (target == u"-") {
        std::fwrite(report.learners.constData(), 1, size_t(report.learners.size()), stdout);
        std::fwrite(report.questions.constData(), 1, size_t(report.questions.size()), stdout);
        return 0;
    }
    for (const auto& [file, bytes] :
         {std::pair{target, report.learners},
          std::pair{target + QStringLiteral(".questions.csv"), report.questions}}) {
        // QSaveFile replaces each file only on commit; a failure on the questions file leaves the
        // learners file already written.
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            return say(stderr, QStringLiteral("veltrix-quiz: cannot write %1").arg(file), 1);
        }
    }
    return 0;
}
