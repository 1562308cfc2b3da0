#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// The real learning record store of the tests (tests/lrs, installed by tools/dev) with its
// redis, each on a free loopback port and stopped by its process id when the fixture goes.
class LrsServer {
  public:
    LrsServer();
    ~LrsServer();
    // Empty when the store answers its /xAPI/about, else why not.
    QString start();
    // The xAPI base, ending in "/".
    QString endpoint() const;
    quint16 port() const { return port_; }
    // Every statement the store keeps, following its "more" links.
    QJsonArray statements();

  private:
    QTemporaryDir folder_;
    QProcess redis_, node_;
    quint16 port_ = 0;
};

// A loopback port nobody listens on at the moment it is returned.
quint16 free_port();

// Sits between the program and the store and makes one fault at a time for real.
class FaultProxy : public QObject {
  public:
    enum class Fault { none, hang, status_500, status_429, status_401, cut_reply };
    explicit FaultProxy(quint16 target);
    quint16 port() const { return server_.serverPort(); }
    QString endpoint() const;
    Fault fault = Fault::none;
    int requests = 0;  // requests seen while a fault was set
    // Stops listening: the program meets a refused connection.
    void refuse() { server_.close(); }

  private:
    void accept();
    QTcpServer server_;
    quint16 target_;
    std::vector<std::unique_ptr<QTcpSocket>> kept_;  // hung connections stay open
};
