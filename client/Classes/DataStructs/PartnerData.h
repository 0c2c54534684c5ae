#pragma once

// The companions who fight beside the role. A partner id names a kind, a row of `partner_info`; an extern id names
// one that a role owns, a row of `partner_u`. What is missing gives 0 or "" unless a comment says otherwise.

#include <string>
#include <vector>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// Of the role's roster.
inline constexpr int kPartnerSites = 10;

bool initSysPartnerData();

unsigned getPartnerInfoDataParam(int partnerId, PartnerInfoColumn column);
int getPartnerQuality(int partnerId);
/// Job 1 for a missing partner.
int getPartnerJobID(int partnerId);
std::string getPartnerName(int partnerId);
std::string getPartnerFullImg(int partnerId);
std::string getPartnerJobName(int partnerId);
/// These three have a stand-in for a missing partner; the colour is pure white.
std::string getPartnerModel(int partnerId);
std::string getPartnerProfessionIcon(int partnerId);
engine::Color getPartnerQualityColor(int partnerId);

/// The same by extern id.
std::string getPartnerNameFromExternalID(int externId);
std::string getPartnerModelFromExternalID(int externId);
int getPartnerJobIDFromExternalID(int externId);
engine::Color getPartnerQualityColorFromExternalID(int externId);
/// -1 for a missing partner.
int getPartnerQualityNumFromExternalID(int externId);
/// The quality's name.
std::string getPartnerQualityFromExternalID(int externId);

/// Whether a job's attribute is low (1), middling (2) or high (3).
unsigned getPartnerJobAttriDataParam(int job, EBASEATTRI attribute);
/// Partners have the role's level. Job 0 has the low tier of everything.
unsigned getPartnerLevelAttriDataParam(int level, EBASEATTRI attribute, int job);

/// The roster and the formation. Role 0 is the signed-in role.
unsigned getPartnersDataParm(PartnerRecordeColumn column, int roleId = 0);
bool setPartnersDataParm(PartnerRecordeColumn column, unsigned value);
/// Extern ids, in the order of their sites.
std::vector<int> getPartnerIds(int roleId = 0);
std::vector<int> getInwarPartnerIds(int roleId = 0);
int getPartnerNum();
/// The fighters of the formation, the role among them.
int getInwarPartnerNum();

/// Who can be recruited on a map.
unsigned getPartnerCaptDataParam(int mapId, PartnerCaptureInfoColumn column);
std::vector<int> getMapPartnerIds(int mapId);
std::string getMapPartnerNames(int mapId);
bool isExistOrangePartner(int mapId);
