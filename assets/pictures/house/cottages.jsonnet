local estate = import 'estates.libsonnet';

estate(1) + estate(2)
