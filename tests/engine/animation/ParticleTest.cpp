/*
 * Runs particle systems on the stepped clock and compares the living particles with simple laws of
 * motion. LoadSystem builds a system from its attributes, and Living takes a snapshot, so it must
 * be called again after each advance.
 */
#include "engine/animation/ParticleSystem.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& LoadSystem(const std::string& attributes) {
        return *Load("<node><ParticleSystem " + attributes + "/></node>").Get<ParticleSystem>();
    }

    static std::vector<Particle> Living(const ParticleSystem& system) {
        std::vector<Particle> particles;
        system.Collect(particles);
        return particles;
    }
};

TEST_F(ParticleTest, ABurstFliesFallsFadesAndEnds) {
    ParticleSystem& system =
        LoadSystem("burst='8' life='1' shape='Ring' speed='2' gravity='0 -8 0' opacityOverLife='0 1; 1 0'");
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    Play(0.5F);
    const std::vector<Particle> particles = Living(system);
    ASSERT_EQ(particles.size(), 8U);
    EXPECT_NE(particles[0].position, particles[1].position);
    for (const Particle& particle : particles) {
        // After half a second a speed of 2 gives a ring of radius 1, gravity a fall of 8 * 0.5 *
        // 0.5 / 2 = 1, and the fade an opacity of 0.5.
        EXPECT_NEAR(glm::length(Vec2(particle.position.x, particle.position.z)), 1, 1e-3);
        EXPECT_NEAR(particle.position.y, -1, 1e-3);
        EXPECT_NEAR(particle.color.a, 0.5, 1e-3);
    }
    Play(0.5F);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(Living(system).empty());
}

TEST_F(ParticleTest, AStreamStaysLevelAndDiesOutAfterStop) {
    ParticleSystem& system = LoadSystem("rate='10' life='2' playOnEnable='true'");
    // The odd 0.05 s keeps the counts away from the moment of a birth or death. Ten a second
    // living two seconds make 20, and the second Play must not start over.
    Play(100.05F);
    system.Play();
    EXPECT_EQ(Living(system).size(), 20U);
    system.Stop();
    Play(1);
    // Those born in the last second before the stop are left.
    EXPECT_EQ(Living(system).size(), 10U);
    Play(1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, PlayReachesTheSystemsBelowAndSwitchingOffClearsThem) {
    Node& effect = Load("<node><ParticleSystem/><node><ParticleSystem burst='3' life='5'/></node></node>");
    effect.Get<ParticleSystem>()->Play();
    Play(2);
    // The upper system has no burst or rate of its own; it counts as playing because the one below
    // still has living particles.
    EXPECT_TRUE(effect.Get<ParticleSystem>()->IsPlaying());
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_FALSE(effect.Get<ParticleSystem>()->IsPlaying());
}

} // namespace
} // namespace qa
