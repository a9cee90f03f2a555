// The legion's vault from the menu bar: storing an item, taking a piece of equipment, the pause
// between two takes, the owner's permission and the log.
#include "messages/AuthMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/LegionVault.h"
#include "support/Journey.h"

namespace {

// Drives the vault window through its captions and checks each step twice: by the text on the
// screen and by the request that the server received. SetUp opens the feature in the sign-in
// reply, and OpenVault then signs in and brings the window up, so a test edits the server's
// account before calling it. Within a test every step builds on the vault that the step before
// left behind.
class LegionVaultJourney : public support::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.EditReply<MsgAuthLogin2Response>([](auto& reply) { reply.is_vault_available = true; });
  }
  void OpenVault() {
    EnterCity();
    player.Tap("Vault");
    player.WaitFor("Legion Vault");
    player.Settle();
  }
};

TEST_F(LegionVaultJourney, AnItemIsStoredAPieceTakenAndASecondTakeMustWait) {
  OpenVault();
  EXPECT_EQ(server.Count("legion.vaultindex"), 1);
  EXPECT_TRUE(player.Sees("Stored  4/30"));
  player.Screenshot("legion-vault");

  player.Tap("Store");
  player.WaitFor("Nothing selected");
  player.Tap("Item/EXP_TOME.png");
  player.Tap("OK");
  player.WaitFor("How Many to Store");
  // The number is left as the window offers it, which makes the request's item_count 1.
  player.Tap("OK");
  player.WaitFor("Tome of Deeds x1 went into the vault.");
  const auto give = server.Last<MsgLegionVaultgiveRequest>();
  EXPECT_EQ(give.item_type, "ITEM");
  EXPECT_EQ(give.item_id, "EXP_TOME");
  EXPECT_EQ(give.item_count, 1);
  player.WaitUntilGone("Tome of Deeds x1 went into the vault.");
  EXPECT_TRUE(player.Sees("Stored  5/30"));
  player.Screenshot("legion-vault-stored");

  player.Tap("Warden's Axe");
  player.Settle();
  player.Screenshot("legion-vault-selected");
  player.Tap("Take");
  player.WaitFor("You took Warden's Axe x1 from the vault.");
  EXPECT_EQ(server.Count("legion.vaulttake"), 1);
  // The notice names the axe too, so the check that the axe is gone holds only once the notice has
  // left.
  player.WaitUntilGone("You took Warden's Axe x1 from the vault.");
  EXPECT_FALSE(player.Sees("Warden's Axe"));

  // Another item than the first, so the pause is shown to bind the lord and not the piece.
  player.Tap("Vigour Potion");
  player.Tap("Take");
  player.WaitFor("You can take again in");
  player.Screenshot("legion-vault-second-take");
  // Still one: the second take is refused without a request.
  EXPECT_EQ(server.Count("legion.vaulttake"), 1);
}

TEST_F(LegionVaultJourney, TheOwnerChangesWhoMayTakeAndTheLogShowsBothWays) {
  server.Edit([](standins::Account& account) {
    account.State<standins::LegionVault>().member_grade = "REGULAR_MEMBER";
  });
  OpenVault();
  // Mira's seals are for newcomers only: a regular member may not take them.
  player.Tap("Seal of Rank");
  player.Tap("Take");
  EXPECT_EQ(server.Count("legion.vaulttake"), 0);

  player.Tap("Store");
  player.WaitFor("Nothing selected");
  player.Tap("Item/AP_POTION.png");
  player.Tap("OK");
  player.WaitFor("How Many to Store");
  player.Tap("OK");
  player.WaitFor("Vigour Potion x1 went into the vault.");
  player.WaitUntilGone("Vigour Potion x1 went into the vault.");

  // Only the own deposit has a button for its permission.
  player.Tap("Everyone");
  // The button's caption was the permission in force, Everyone for a fresh deposit.
  player.WaitFor("Who May Take It");
  player.Screenshot("legion-vault-permission");
  player.Tap("Officers");
  player.Tap("OK");
  player.WaitFor("Who may take it has changed.");
  EXPECT_EQ(server.Last<MsgLegionVaultsetpermissionRequest>().permission_id, "OFFICERS");
  player.WaitUntilGone("Who may take it has changed.");

  player.Tap("Log");
  player.WaitFor("Vault Log");
  player.Settle();
  EXPECT_TRUE(player.Sees("Vigour Potion x1"));
  // Nothing was taken in this test, so the axe's line was in the log beforehand.
  EXPECT_TRUE(player.Sees("Warden's Axe x1"));
  player.Screenshot("legion-vault-log");
  player.Tap("OK");
  player.WaitUntilGone("Vault Log");
  EXPECT_TRUE(player.Sees("Legion Vault"));
}

}  // namespace
