// One machine of the network game without a window, for the lobby's tests: a session whose table
// draws nothing, with a person of the given name at its first seat, its lobby, and everything the
// lobby said, told, asked and went through.
#pragma once

#include "GameSession.h"
#include "NetLobby.h"
#include "PlayerNames.h"
#include "TableSurface.h"
#include "VirtualHost.h"

#include <QList>
#include <QStringList>

#include <memory>

struct LobbyMachine {
    LobbyMachine(const QString& name, const NetLobbyServices& services)
        : session(host, host.clock, makeTable(), {})
        , lobby(session, services) {
        session.common().CardWidth = 64;
        session.common().CardHeight = 96;
        session.options().player[1] = {PlayerKind::Person, name, 5};
        SetPlayerNames(session.options(), session.common());
        session.start();
        QObject::connect(&lobby, &NetLobby::stageChanged, &lobby,
                         [this](NetLobby::Stage stage) { stages << stage; });
        QObject::connect(&lobby, &NetLobby::said, &lobby,
                         [this](const QString& text) { said << text; });
        QObject::connect(&lobby, &NetLobby::told, &lobby,
                         [this](const QString& text) { told << text; });
        QObject::connect(&lobby, &NetLobby::guestAsks, &lobby,
                         [this](const GuestRequest& request) { asks << request; });
        QObject::connect(&lobby, &NetLobby::dealOffered, &lobby,
                         [this](const QString& peer) { offers << peer; });
        QObject::connect(&lobby, &NetLobby::questionWithdrawn, &lobby, [this] { ++withdrawn; });
        QObject::connect(&lobby, &NetLobby::offerMade, &lobby,
                         [this](const QString& peer) { offersMade << peer; });
        QObject::connect(&lobby, &NetLobby::offerAnswered, &lobby,
                         [this](bool accepted) { answers << accepted; });
    }

    static GameSession::TableMaker makeTable() {
        return [](CardTable& cards, CommonVariables& common) {
            return std::make_unique<HeadlessTable>(cards, common);
        };
    }

    VirtualHost host;
    GameSession session;
    NetLobby lobby;
    QList<NetLobby::Stage> stages;
    QStringList said;
    QStringList told;
    QList<GuestRequest> asks;
    QStringList offers;     // the other side's offers of a new deal
    int withdrawn = 0;      // questions withdrawn
    QStringList offersMade; // our offers, to whom
    QList<bool> answers;    // their answers
};
