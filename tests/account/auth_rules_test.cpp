// The sign-in sheet's rules without the service: its modes and their texts, when the button may be used,
// and the backdrop's geometry.

#include "app/account/auth_rules.h"

#include <gtest/gtest.h>

using namespace orvane;

// Runs tables of inputs through the sheet's free functions and compares exact results, so neither
// a model nor a running event loop is involved. Two flags and the typed texts go through the mode,
// heading, button and field-title functions. The circle offsets are sampled at several phases, and
// the gradient and outline functions are held to worked numbers. The tests share no state and can
// run in any order.
TEST(AuthRules, VerificationTakesPrecedenceOverTheSwitchForTheButtonButNotTheHeading)
{
    const struct
    {
        bool registering;
        bool verification;
        AuthMode mode;
        QString heading;
        QString submit;
    } cases[] = {
        {false, false, AuthMode::SignIn, QStringLiteral("Welcome back"), QStringLiteral("Sign in")},
        {true, false, AuthMode::CreateAccount, QStringLiteral("Create your account"), QStringLiteral("Create account")},
        {true, true, AuthMode::VerifyEmail, QStringLiteral("Create your account"), QStringLiteral("Verify email")},
        {false, true, AuthMode::VerifyEmail, QStringLiteral("Welcome back"), QStringLiteral("Verify email")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(authMode(c.registering, c.verification), c.mode);
        // The heading takes the registering flag alone, while the button's text goes through the
        // mode. With both flags set, the heading therefore stays "Create your account" and the
        // button reads "Verify email".
        EXPECT_EQ(authHeading(c.registering), c.heading);
        EXPECT_EQ(authSubmitTitle(authMode(c.registering, c.verification)), c.submit);
    }
}

TEST(AuthRules, OnlyAnEmptyEmailOrAMissingPasswordOutsideVerificationHoldsTheButtonBack)
{
    const QString none;
    const QString blanks = QStringLiteral("   ");
    const QString typed = QStringLiteral("a@b.test");
    const struct
    {
        bool busy;
        QString email;
        bool verification;
        QString password;
        bool enabled;
    } cases[] = {
        {false, none, false, typed, false}, // no e-mail, in every mode
        {false, none, true, typed, false},
        {false, typed, false, none, false},                // sign-in without a password
        {false, typed, true, none, true},                  // verification needs no password, nor a code
        {false, blanks, false, QStringLiteral("x"), true}, // blanks are text; short passwords are the service's
        {true, typed, false, typed, false},
    };
    // The last row is complete and is refused for being busy alone; the same texts without the
    // busy flag would pass.
    for (const auto &c : cases) {
        EXPECT_EQ(canSubmitAuth(c.busy, c.email, c.verification, c.password), c.enabled)
            << c.email.toStdString() << " / " << c.password.toStdString();
        EXPECT_DOUBLE_EQ(authSubmitOpacity(c.enabled), c.enabled ? 1.0 : 0.45);
    }
    EXPECT_EQ(authFieldTitle(QStringLiteral("Email")), QStringLiteral("EMAIL"));
    EXPECT_EQ(authFieldTitle(QStringLiteral("Verification code")), QStringLiteral("VERIFICATION CODE"));
}

TEST(AuthRules, TheBackdropCirclesRestUnderReducedMotionAndGlideToTheirDriftPlaces)
{
    const QList<AuthCircle> circles = authBackdropCircles();
    ASSERT_EQ(circles.size(), 3);
    const QPointF rest[] = {{-140, -220}, {120, 280}, {-130, 260}};
    const QPointF drift[] = {{-110, -260}, {150, 240}, {-160, 300}};
    // The arguments are a circle, a phase and the reduced-motion flag. Phase 0 is the resting
    // place and 1 the drift place; with the flag set the phase is ignored, so 0.6 still gives the
    // resting place.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(authCircleOffset(circles[i], 0, false), rest[i]);
        EXPECT_EQ(authCircleOffset(circles[i], 1, false), drift[i]);
        EXPECT_EQ(authCircleOffset(circles[i], 0.6, true), rest[i]);
        // Halfway is the plain midpoint: for the first circle x is (-140 - 110) / 2 = -125.
        const QPointF half = authCircleOffset(circles[i], 0.5, false);
        EXPECT_DOUBLE_EQ(half.x(), (rest[i].x() + drift[i].x()) / 2);
    }
    EXPECT_TRUE(circles[0].accent);
    EXPECT_EQ(circles[1].color.name(), QStringLiteral("#33b8f2"));
    EXPECT_EQ(circles[2].color.name(), QStringLiteral("#ff739e"));
    EXPECT_DOUBLE_EQ(circles[0].opacity, 0.55);
    EXPECT_DOUBLE_EQ(circles[2].diameter, 240);
}

TEST(AuthRules, ABlurredDiscIsFullAtItsCentreHalfAtItsEdgeAndGoneAtTheGradientsEnd)
{
    const double diameter = 340;
    const double blur = 90;
    const double outer = blurredDiscRadius(diameter, blur);
    // The gradient reaches past the disc's radius by three times half the blur: 170 + 135 = 305.
    EXPECT_DOUBLE_EQ(outer, 170 + 3 * 45);
    const QList<GradientStop> stops = blurredDiscStops(diameter, blur, 9);
    ASSERT_EQ(stops.size(), 9);
    EXPECT_DOUBLE_EQ(stops.first().position, 0);
    EXPECT_DOUBLE_EQ(stops.first().alpha, 1);
    EXPECT_DOUBLE_EQ(stops.last().position, 1);
    EXPECT_DOUBLE_EQ(stops.last().alpha, 0);
    for (int i = 1; i < stops.size(); ++i)
        EXPECT_LT(stops[i].alpha, stops[i - 1].alpha);
    // At the disc's own edge the blur leaves about half of its colour.
    const double edgeShare = 170 / outer;
    // The edge lies at 170 / 305, about 0.557 of the gradient. The pair of stops around it must
    // have one alpha above one half and one below.
    for (int i = 1; i < stops.size(); ++i) {
        if (stops[i - 1].position <= edgeShare && stops[i].position >= edgeShare) {
            EXPECT_GT(stops[i - 1].alpha, 0.5);
            EXPECT_LT(stops[i].alpha, 0.5);
        }
    }
}

TEST(AuthRules, ARoundedOutlineKeepsEachRadiusWithinHalfTheShorterSide)
{
    // The arguments are width, height, upper radius and lower radius. A zero radius still writes
    // its arcs, so the path keeps the same sequence of commands. With 24 below, the right side
    // ends at 60 - 24 = 36 and the bottom starts at 100 - 24 = 76.
    EXPECT_EQ(roundedRectPath(100, 60, 0, 24),
              QStringLiteral("M 0 0 L 100 0 A 0 0 0 0 1 100 0 L 100 36 A 24 24 0 0 1 "
                             "76 60 L 24 60 A 24 24 0 0 1 0 36 L 0 0 A 0 0 0 0 1 0 0 Z"));
    // A radius larger than the shape becomes a half-circle end.
    EXPECT_EQ(roundedRectPath(40, 20, 50, 50),
              QStringLiteral("M 10 0 L 30 0 A 10 10 0 0 1 40 10 L 40 10 A 10 10 0 0 1 "
                             "30 20 L 10 20 A 10 10 0 0 1 0 10 L 0 10 A 10 10 0 0 1 10 0 Z"));
}
