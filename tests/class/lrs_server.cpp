/*
 * Runs a throwaway xAPI statement store for tests, plus a proxy that can break traffic to it.
 * LrsServer::start launches redis-server, then a node server, on free local ports with logs
 * written into folder_. It then polls the about resource until that reports version 1.0.3.
 * statements() pages through everything stored, and the destructor kills both processes.
 * FaultProxy reads its fault field as each connection arrives and then either forwards bytes to
 * the target port, answers with an error status, holds the connection open, or cuts the reply in
 * half.
 */
#include "lrs_server.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace {

// Blocks in a local event loop until the reply finishes, bounded by the 10-second transfer
// timeout. Returns the body on success and an empty array on any network or HTTP error. When
// status is given it still receives the HTTP code, or 0 if no response came.
QByteArray get(const QString& url, int* status = nullptr) {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("X-Experience-API-Version", "1.0.3");
    request.setRawHeader("Authorization", "Basic " + QByteArray("teacher:secret").toBase64());
    request.setTransferTimeout(10000);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    if (status) {
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : "";
    delete reply;
    return body;
}

// Does nothing for a process that is not running; otherwise it waits up to 5 seconds after the
// kill.
void stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.kill();  // by its own process id
        process.waitForFinished(5000);
    }
}

}  // namespace

// Listens on port 0 so the system picks an unused local port, and returns that number after the
// probe closes on return. If listening fails, the result is 0.
quint16 free_port() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

LrsServer::LrsServer() = default;

// The node server is stopped before the redis store it talks to.
LrsServer::~LrsServer() {
    stop(node_);
    stop(redis_);
}

QString LrsServer::endpoint() const {
    return QStringLiteral("http://127.0.0.1:%1/xAPI/").arg(port_);
}

// Returns an empty string on success or a one-line reason for failure. Redis starts first because
// the node server's REDIS_URL points at redis's port.
QString LrsServer::start() {
    const QString server =
        QStringLiteral(VELTRIX_LRS_DIR "/node_modules/xapi-statements/dist/server.js");
    if (!QFile::exists(server)) {
        return QStringLiteral("the test store is not installed: run npm ci in " VELTRIX_LRS_DIR
                              " (bash tools/dev test does)");
    }
    const quint16 redis_port = free_port();
    redis_.setWorkingDirectory(folder_.path());
    redis_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    redis_.setStandardOutputFile(folder_.filePath(QStringLiteral("redis.log")));
    // An empty --save and appendonly no keep redis from writing anything to disk. Its stdout goes
    // to redis.log and its stderr to the test's own stderr.
    redis_.start(QStringLiteral("redis-server"),
                 {QStringLiteral("--port"), QString::number(redis_port), QStringLiteral("--bind"),
                  QStringLiteral("127.0.0.1"), QStringLiteral("--save"), QString(),
                  QStringLiteral("--appendonly"), QStringLiteral("no")});
    if (!redis_.waitForStarted(5000)) {
        return QStringLiteral("redis-server does not start: ") + redis_.errorString();
    }
    port_ = free_port();
    // Starts from the system environment and selects the test auth repository, redis events,
    // in-memory models and local file storage under folder_, with console logging only at error
    // level.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("EXPRESS_PORT"), QString::number(port_));
    env.insert(QStringLiteral("AUTH_REPO"), QStringLiteral("test"));
    env.insert(QStringLiteral("EVENTS_REPO"), QStringLiteral("redis"));
    env.insert(QStringLiteral("REDIS_URL"),
               QStringLiteral("redis://127.0.0.1:%1/0").arg(redis_port));
    env.insert(QStringLiteral("MODELS_REPO"), QStringLiteral("memory"));
    env.insert(QStringLiteral("STORAGE_REPO"), QStringLiteral("local"));
    env.insert(QStringLiteral("FS_LOCAL_STORAGE_DIR"), folder_.path());
    env.insert(QStringLiteral("WINSTON_CONSOLE_LEVEL"), QStringLiteral("error"));
    node_.setProcessEnvironment(env);
    node_.setWorkingDirectory(folder_.path());
    node_.setStandardOutputFile(folder_.filePath(QStringLiteral("lrs.log")));
    node_.setStandardErrorFile(folder_.filePath(QStringLiteral("lrs.err")));
    node_.start(QStringLiteral("node"), {server});
    if (!node_.waitForStarted(5000)) {
        return QStringLiteral("node does not start: ") + node_.errorString();
    }
    // Polls about every 200 ms for up to 60 seconds; get returns an empty body until the server
    // accepts connections. The loop stops early if node has exited. In either failing case, the
    // reason carries the last 500 bytes of lrs.err.
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (get(endpoint() + QStringLiteral("about")).contains("1.0.3")) {
            return {};
        }
        if (node_.state() == QProcess::NotRunning) {
            break;
        }
        QThread::msleep(200);
    }
    QFile err(folder_.filePath(QStringLiteral("lrs.err")));
    err.open(QIODevice::ReadOnly);
    return QStringLiteral("the test store does not answer: ") +
           QString::fromUtf8(err.readAll().right(500));
}

// Collects pages of up to 500 statements by following the more link, for at most 1000 pages. A
// relative link gets the server origin in front, and an empty one ends the loop. A failed request
// yields an empty body, which parses to an object with no more link, so that also ends the loop.
QJsonArray LrsServer::statements() {
    QJsonArray all;
    QString next = endpoint() + QStringLiteral("statements?limit=500");
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port_);
    for (int pages = 0; !next.isEmpty() && pages < 1000; ++pages) {
        const QJsonObject page = QJsonDocument::fromJson(get(next)).object();
        for (const QJsonValue& s : page.value(QLatin1String("statements")).toArray()) {
            all.append(s);
        }
        const QString more = page.value(QLatin1String("more")).toString();
        next = more.isEmpty() ? QString() : (more.startsWith(u'/') ? origin + more : more);
    }
    return all;
}

// Listens on a system-chosen local port and handles each new connection in accept.
FaultProxy::FaultProxy(quint16 target) : target_(target) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &FaultProxy::accept);
}

QString FaultProxy::endpoint() const {
    return QStringLiteral("http://127.0.0.1:%1/xAPI/").arg(port());
}

// Drains every pending connection. requests counts those that arrived while a fault other than
// none was set.
void FaultProxy::accept() {
    while (QTcpSocket* raw = server_.nextPendingConnection()) {
        auto* client = raw;
        const Fault now = fault;
        if (now != Fault::none) {
            ++requests;
        }
        // The socket is stored in kept_ and never read or answered, so the client waits until its
        // own timeout.
        if (now == Fault::hang) {
            kept_.emplace_back(client);
            continue;
        }
        // Replies with the chosen status, an empty JSON object as the two-byte body and
        // Connection: close. The socket deletes itself once it is disconnected.
        if (now == Fault::status_500 || now == Fault::status_429 || now == Fault::status_401) {
            const QByteArray status = now == Fault::status_500   ? "500 Internal Server Error"
                                      : now == Fault::status_429 ? "429 Too Many Requests"
                                                                 : "401 Unauthorized";
            // Answered once the request has come, so the client is not cut off mid-send.
            connect(client, &QTcpSocket::readyRead, client, [client, status] {
                client->readAll();
                client->write("HTTP/1.1 " + status +
                              "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                              "Connection: close\r\n\r\n{}");
                client->disconnectFromHost();
            });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            continue;
        }
        // Forwarded byte for byte; for a cut reply, the store's answer is cut in the middle.
        auto* upstream = new QTcpSocket(client);
        const bool cut = now == Fault::cut_reply;
        connect(client, &QTcpSocket::readyRead, upstream,
                [client, upstream] { upstream->write(client->readAll()); });
        // On connecting, the store receives whatever the client has already sent that is still
        // unread.
        connect(upstream, &QTcpSocket::connected, upstream,
                [client, upstream] { upstream->write(client->readAll()); });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, cut] {
            const QByteArray bytes = upstream->readAll();
            // Only the first chunk from the store is used: half of it, at least one byte (a
            // 300-byte chunk sends 150), before the client connection is aborted. The client
            // therefore sees a truncated response.
            if (cut) {
                client->write(bytes.left(std::max<qsizetype>(bytes.size() / 2, 1)));
                client->flush();
                client->abort();
                client->deleteLater();
                return;
            }
            client->write(bytes);
        });
        // When the store closes its side, the client is closed after pending writes, and the
        // client socket deletes itself once disconnected.
        connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        upstream->connectToHost(QHostAddress::LocalHost, target_);
    }
}
