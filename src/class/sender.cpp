/*
 * Sends a joined class's outbox to its xAPI store without blocking the event loop, and turns the
 * outcome into a one-line status for the learner. OutboxSender opens its HistoryStore lazily. It
 * claims a batch of waiting rows under its own sender name and posts them as one JSON array. The
 * reply then decides the next step: mark the rows sent and post the next batch, retry one row at a
 * time after a 400, stop on a refused key, or release the claims and start the retry timer with a
 * growing, jittered delay. send_now, send_when_idle and the retry timer all enter through
 * post_batch, and the claims it takes are released on failure and in the destructor.
 */
#include "class/sender.h"

#include <unistd.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUuid>
#include <cerrno>
#include <csignal>

namespace {

// Only exactly one is singular: 0 gives "0 results".
QString results(int n) {
    return n == 1 ? QStringLiteral("1 result") : QStringLiteral("%1 results").arg(n);
}

// The store's own words for a statement it rejected, in one line.
QString rejection_reason(const QByteArray& body) {
    // A body that is not a JSON object gives an empty object here, so both lookups below come back
    // empty and the raw-body fallback is used.
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    QStringList words;
    for (const QJsonValue& w : o.value(QLatin1String("warnings")).toArray()) {
        words << w.toString();
    }
    if (words.isEmpty()) {
        words << o.value(QLatin1String("message")).toString();
    }
    QString reason = words.join(QStringLiteral("; ")).simplified();
    // Falls back to the first 200 bytes of the raw body, with whitespace collapsed to single
    // spaces.
    if (reason.isEmpty()) {
        reason = QString::fromUtf8(body.left(200)).simplified();
    }
    // Capped at 300 characters so the reason stays one readable line in the status and in the
    // store.
    return reason.left(300);
}

// A sender's name tells its computer and process, so that the claims of a copy that was
// killed can be taken over at once instead of when they lapse.
QString sender_name() {
    // Host and process id let sender_gone recognise a dead sender; the UUID keeps two senders in
    // one process apart.
    return QStringLiteral("%1/%2/%3")
        .arg(QSysInfo::machineHostName())
        .arg(::getpid())
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

bool sender_gone(const QString& name) {
    const QStringList parts = name.split(u'/');
    bool ok = false;
    // A name that does not split into exactly three parts, or whose middle part is not a number,
    // leaves ok false, so it is never taken for gone.
    const qint64 pid = parts.size() == 3 ? parts.at(1).toLongLong(&ok) : 0;
    // kill with signal 0 only checks that the process exists. Only ESRCH counts as gone, so EPERM
    // (alive, owned by another user) or a name from another host keeps the claims until they
    // lapse.
    return ok && pid > 0 && parts.at(0) == QSysInfo::machineHostName() &&
           ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

QString class_status_line(const QString& class_name, const OutboxCounts& counts,
                          SendProblem problem) {
    // The checks run in order of precedence: a refused key outweighs everything, and rejections
    // are shown when the latest problem was a rejection or nothing else waits. For example, 3
    // waiting, 1 rejected and unreachable gives "3 results waiting: the school's server does not
    // answer".
    if (problem == SendProblem::key_refused) {
        return QStringLiteral("Class: %1 — %2 waiting: the key was refused")
            .arg(class_name, results(counts.waiting));
    }
    if (counts.rejected > 0 && (problem == SendProblem::rejected || counts.waiting == 0)) {
        return QStringLiteral("Class: %1 — %2 refused by the school's server: %3")
            .arg(class_name, results(counts.rejected), counts.last_rejection);
    }
    if (counts.waiting == 0) {
        return QStringLiteral("Class: %1 — all results sent").arg(class_name);
    }
    if (problem == SendProblem::unreachable) {
        return QStringLiteral("Class: %1 — %2 waiting: the school's server does not answer")
            .arg(class_name, results(counts.waiting));
    }
    return QStringLiteral("Class: %1 — %2 waiting").arg(class_name, results(counts.waiting));
}

void ask_store_about(const ClassFile& file, QObject* context, std::function<void(bool)> done) {
    // The manager is a child of context, so it goes away with context even if the request never
    // finishes. The finished connection, also tied to context, keeps done from being called after
    // that.
    auto* network = new QNetworkAccessManager(context);
    QNetworkRequest request(QUrl(file.endpoint + QStringLiteral("about")));
    request.setRawHeader("X-Experience-API-Version", "1.0.3");
    request.setTransferTimeout(5000);
    QNetworkReply* reply = network->get(request);
    QObject::connect(
        reply, &QNetworkReply::finished, context, [network, reply, done = std::move(done)] {
            // Passes when there is no network error and the body merely contains "version"; the
            // body is not parsed.
            done(reply->error() == QNetworkReply::NoError && reply->readAll().contains("version"));
            network->deleteLater();
        });
}

OutboxSender::OutboxSender(JoinedClass joined, const QString& history_file, QObject* parent)
    : QObject(parent),
      joined_(std::move(joined)),
      store_(std::make_unique<HistoryStore>(history_file)),
      name_(sender_name()) {
    // Single shot: each failure arms exactly one more call of post_batch.
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &OutboxSender::post_batch);
}

OutboxSender::~OutboxSender() {
    if (reply_) {
        reply_->abort();
    }
    if (store_->is_open()) {
        // Gives this sender's claimed rows back at once, rather than leaving them held until the
        // claims lapse.
        store_->release_claims(name_);
    }
}

OutboxCounts OutboxSender::counts() {
    if (!store_->is_open()) {
        // Opened lazily; counts are read from the store whether or not this open succeeded.
        store_->open(HistoryStore::Repair::leave_as_is);
    }
    return store_->outbox_counts();
}

void OutboxSender::send_now() {
    // A refused key blocks send_now too; only a new sender clears it.
    if (reply_ || problem_ == SendProblem::key_refused) {
        return;
    }
    retry_.stop();
    post_batch();
}

void OutboxSender::send_when_idle() {
    if (!reply_ && !retry_.isActive() && problem_ != SendProblem::key_refused &&
        (give_up_after == 0 || failures_ < give_up_after)) {
        post_batch();
    }
}

void OutboxSender::post_batch() {
    if (!store_->is_open() && !store_->open(HistoryStore::Repair::leave_as_is)) {
        failed(SendProblem::busy,
               QStringLiteral("the history cannot be opened: ") + store_->fault_message());
        return;
    }
    // Claims last 2 × timeout + 5000 ms (45 000 ms with the default 20 000), longer than one
    // request may take. single_ limits a claim to one row while a rejected statement is being
    // sought.
    const std::vector<ClaimedStatement> claimed = store_->claim_statements(
        name_, single_ ? 1 : batch_size, 2 * qint64(timeout_ms) + 5000, sender_gone);
    if (claimed.empty()) {
        // Rows still wait but none could be claimed, so another live sender holds them.
        if (store_->outbox_counts().waiting > 0) {
            failed(SendProblem::busy, QStringLiteral("another copy of the program is sending"));
            return;
        }
        // A rejection stays the problem so the status keeps reporting it; any other problem is
        // cleared.
        problem_ = problem_ == SendProblem::rejected ? problem_ : SendProblem::none;
        failures_ = 0;
        emit changed();
        emit done();
        return;
    }
    // The stored bodies are already JSON statements, joined here into one array. rows_ keeps their
    // row ids in the same order for mark_sent and mark_rejected.
    QByteArray body = "[";
    rows_.clear();
    for (const ClaimedStatement& c : claimed) {
        if (body.size() > 1) {
            body += ',';
        }
        body += c.body;
        rows_.push_back(c.row);
    }
    body += ']';
    QNetworkRequest request(QUrl(joined_.file.endpoint + QStringLiteral("statements")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Experience-API-Version", "1.0.3");
    // HTTP Basic authentication: base64 of "key:secret" in UTF-8.
    request.setRawHeader(
        "Authorization",
        "Basic " + (joined_.file.key + u':' + joined_.file.secret).toUtf8().toBase64());
    request.setTransferTimeout(timeout_ms);
    // A redirect is not followed: its 3xx status falls through answered to "answered HTTP 3xx" and
    // a retry.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    reply_ = network_.post(request, body);
    connect(reply_, &QNetworkReply::finished, this, &OutboxSender::answered);
}

void OutboxSender::answered() {
    QNetworkReply* reply = reply_;
    // Cleared before anything else so sending() is false and post_batch can store the next reply.
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // Counts as an HTTP answer from the store when there is no error, or when status is 400 or
    // above and the error is past Qt's proxy range (content, protocol or server errors such as a
    // 404). Connection failures and timeouts stay not whole.
    const bool whole = reply->error() == QNetworkReply::NoError ||
                       (status >= 400 && reply->error() > QNetworkReply::UnknownProxyError);
    if (whole && (status == 200 || status == 204 || status == 409)) {
        // 409: the store has statements of these ids already.
        if (!store_->mark_sent(rows_)) {
            // The rows stay claimed under this name and are claimed again on the next round.
            failed(SendProblem::busy, QStringLiteral("the history cannot be written"));
            return;
        }
        sent_ += int(rows_.size());
        failures_ = 0;
        problem_ = problem_ == SendProblem::rejected ? problem_ : SendProblem::none;
        emit changed();
        // Continues straight to the next batch; the loop ends when post_batch finds nothing left
        // to claim.
        post_batch();
        return;
    }
    if (whole && (status == 401 || status == 403)) {
        // No retry timer is started, so sending stays stopped until a new sender is created.
        store_->release_claims(name_);
        problem_ = SendProblem::key_refused;
        problem_text_ = QStringLiteral("the school's server refused the class's key");
        emit changed();
        emit done();
        return;
    }
    if (whole && status == 400) {
        if (rows_.size() > 1) {
            // One of them is at fault: find which, one statement at a time.
            store_->release_claims(name_);
            // For example, in a batch of 100 with one bad statement, the rows are posted singly
            // until the 400 comes, and then batches of batch_size resume.
            single_ = true;
            post_batch();
            return;
        }
        // Only one row was posted, so it is the culprit; it is kept aside and sending continues
        // without it.
        store_->mark_rejected(rows_.front(), rejection_reason(body));
        single_ = false;
        problem_ = SendProblem::rejected;
        problem_text_ =
            QStringLiteral("the school's server refused a result: ") + rejection_reason(body);
        emit changed();
        post_batch();
        return;
    }
    // Status 0 (no HTTP answer, e.g. a timeout or a refused connection) keeps this default.
    QString why = QStringLiteral("the school's server does not answer");
    if (whole && status == 429) {
        why = QStringLiteral("the school's server is busy");
    } else if (whole && status >= 500) {
        why = QStringLiteral("the school's server has a fault (HTTP %1)").arg(status);
    } else if (whole && status != 0) {
        why = QStringLiteral("the school's server answered HTTP %1").arg(status);
    }
    store_->release_claims(name_);
    failed(SendProblem::unreachable, why);
}

void OutboxSender::failed(SendProblem problem, const QString& text) {
    problem_ = problem;
    problem_text_ = text;
    ++failures_;
    emit changed();
    if (give_up_after > 0 && failures_ >= give_up_after) {
        emit done();
        return;
    }
    // Twice as long after each failure, give or take a quarter, so that a class of thirty
    // coming back online does not knock at once.
    const qint64 base =
        std::min<qint64>(qint64(first_delay_ms) << std::min(failures_ - 1, 20), longest_delay_ms);
    // The factor lies between 0.75 and 1.25, so the first retry comes after 750 to 1250 ms.
    const double jitter = 0.75 + 0.5 * QRandomGenerator::global()->generateDouble();
    retry_.start(int(double(base) * jitter));
}
