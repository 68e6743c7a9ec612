// The game's answers for the troop rules: weapons by id, funds, the campaign, and a log
// of the statistics the rules feed.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "fake_map_rules.h"
#include "gamedata/QMRCGameServices.h"

class FakeGameServices : public FakeMapRulesOf<QMRCGameServices> {
public:
    std::map<int, TroopWeapon> weapons;
    bool night = false, campaign = false;
    int divisor = 1;
    uint32_t funds[8] = {};
    std::vector<std::string> log;  // what the rules reported, in order

    int GetWeaponLayer(int id) const override {
        auto it = weapons.find(id);
        return it == weapons.end() ? -1 : it->second.altitude;
    }
    int GetWeaponPricePerMember(int id) const override {
        auto it = weapons.find(id);
        return it == weapons.end() ? 0 : it->second.pricePerMember;
    }

    const TroopWeapon* FindTroopWeapon(int id) const override {
        auto it = weapons.find(id);
        return it == weapons.end() ? nullptr : &it->second;
    }
    bool IsNight() const override { return night; }
    bool IsCampaignGame() const override { return campaign; }
    int GetCampaignExperienceDivisor() const override { return divisor; }
    uint32_t GetFunds(int c) const override { return funds[c]; }
    uint32_t SpendFunds(int c, uint32_t amount) override {
        log.push_back("spend " + std::to_string(c) + " " + std::to_string(amount));
        funds[c] = amount > funds[c] ? 0 : funds[c] - amount;
        return funds[c];
    }
    void OnMembersLost(int c, int n) override { Log("lost", c, n); }
    void OnTransportTroopChanged() override { log.push_back("transport"); }
    void AddKills(int c, int n) override { Log("kills", c, n); }
    void AddLosses(int c, int weaponId, int n, int size) override {
        log.push_back("losses " + std::to_string(c) + " " + std::to_string(weaponId) + " " +
                      std::to_string(n) + " " + std::to_string(size));
    }
    void OnTroopDestroyed(int by, int of) override { Log("destroyed", by, of); }
    void OnSupplied(int c, int t) override { Log("supplied", c, t); }
    bool IsLandingHexForClass1(int, int, int) const override { return true; }
    bool IsLandingHexForClass2(int, int, int) const override { return true; }

private:
    void Log(const char* what, int a, int b) {
        log.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
};
